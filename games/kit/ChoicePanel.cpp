/*
 * Puts a ChoiceQuestion on the bound controls and turns clicks and clock ticks into its moves.
 * bind must come before show, which draws the rows, lays out the prompt and starts the clock, or
 * for a sound leaves it stopped until the sound is heard. Ticks, clicks and the heard sound then
 * pass through apply, which moves the hand, hides rows, restarts the clock or closes the panel.
 * The rules stay in the question; the panel reads back its rows, hand and restart count to redraw.
 */
#include "ChoicePanel.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include <cmath>

namespace qv::games {

namespace {

// A text answer's row: the answer fitted beside the row's number, centred on the row.
void FitInto(VbLabel& text, const VbLabel& box, double scale)
{
    text.setBackStyle(0);
    text.setFontBold(true);
    // The font is fitted to a width 60 scaled twips narrower than the label gets below (360
    // against 300 off the box), which leaves some slack against an extra wrap.
    text.setFontSize(FitFontSize(text.Caption(), box.Width() - 360 * scale, box.Height(),
                                 static_cast<int>(16 * scale), 1));
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(box.Width() - 300 * scale);
    // The height is read only now, after font, wrap and width have settled it: a text 240 high in
    // a box 600 high goes 180 below the box's top.
    text.Move(box.Left() + 240 * scale, box.Top() + (box.Height() - text.Height()) / 2);
    TagCurrentPlace(text);
}

} // namespace

void ChoicePanel::bind(const ChoicePanelControls& controls)
{
    m_c = controls;
    if (m_c.player) m_listening.bind(*m_c.player);
    // The callback captures this, so the panel must stay at the same address after bind.
    m_listening.heard = [this] {
        m_question.soundHeard();
        apply(ChoiceQuestion::Event::None);
    };
}

void ChoicePanel::show(const quiz::QuizPairs& pairs, int pair, const QColor& back)
{
    const double scale = CurrentLayoutScale();
    m_pictures = pairs.answerMedium() == quiz::Medium::Picture;
    const quiz::Medium prompt = pairs.promptMedium();
    m_sound = prompt == quiz::Medium::Sound;
    m_question.ask(pairs.answers(), pair, m_pictures ? kPictureRows : kTextRows, m_sound);
    m_restarts = m_question.restarts();
    // The clock stays off while the controls are laid out; restartClock near the end turns it on
    // if the question wants it running.
    m_c.clock->setEnabled(false);
    m_c.clock->setInterval(m_question.interval());
    placeHand();

    // The rows: texts fitted in their boxes, or numbered pictures in white frames.
    for (int i = 0; i < kPictureRows; ++i) (*m_c.pictures)(i).setVisible(false);
    for (int i = 0; i < kTextRows; ++i) {
        VbLabel& text = (*m_c.rowTexts)(i);
        VbLabel& box = (*m_c.rowBoxes)(i);
        // Rows past the question's count are hidden, and with picture answers the tenth as well:
        // with four rows asked, rows 4 to 9 go.
        const bool inPlay = i < m_question.rows() && (!m_pictures || i < kPictureRows);
        text.setCaption(m_pictures ? QString() : m_question.answer(i));
        text.setEnabled(!m_pictures);
        text.setVisible(inPlay);
        box.setVisible(inPlay);
        if (m_pictures && i < kPictureRows) {
            VbImage& image = (*m_c.pictures)(i);
            image.setVisible(inPlay);
            if (!inPlay) continue;
            // With picture answers the captionless text label serves as the frame, 120 twips
            // beyond the picture on each side, and the box becomes a 255 square in its top left
            // corner.
            text.setBackStyle(1);
            text.Move(image.Left() - 120 * scale, image.Top() - 120 * scale, image.Width() + 240 * scale,
                      image.Height() + 240 * scale);
            box.Move(text.Left(), text.Top(), 255 * scale, 255 * scale);
            box.ZOrder(0);
            ShowPictureOrPlaceholder(image, m_question.answer(i));
            image.ZOrder(0);
            // Raising the picture may have covered the number, so the box is raised once more.
            box.ZOrder(0);
            TagCurrentPlace(text);
            TagCurrentPlace(box);
        }
    }

    // The question.
    const bool text = prompt == quiz::Medium::Text;
    m_c.question->setVisible(text);
    m_c.questionCover->setVisible(text);
    m_c.picture->setVisible(prompt == quiz::Medium::Picture);
    m_c.pictureFrame->setVisible(prompt == quiz::Medium::Picture);
    m_c.player->setVisible(m_sound);
    if (text) {
        VbLabel& q = *m_c.question;
        const VbLabel& cover = *m_c.questionCover;
        q.setCaption(pairs.prompt(pair));
        q.setBackStyle(0);
        q.setFontBold(true);
        q.setFontSize(FitFontSize(q.Caption(), cover.Width() - 480, cover.Height(), static_cast<int>(20 * scale), 1));
        q.setWordWrap(true);
        q.setAutoSize(true);
        q.setWidth(cover.Width() - 240);
        q.Move(cover.Left() + 120, cover.Top() + (cover.Height() - q.Height()) / 2);
        TagCurrentPlace(q);
    } else if (prompt == quiz::Medium::Picture) {
        ShowPictureOrPlaceholder(*m_c.picture, pairs.prompt(pair));
        const VbLabel& frame = *m_c.pictureFrame;
        // At scale 1, with the frame ending at 3000 and a pitch of 570, the boxes stand at 3060,
        // 3630, 4200 and so on.
        double top = frame.Top() + frame.Height() + 60 * scale;
        for (int i = 0; i < kTextRows; ++i, top += m_c.pictureRowPitch * scale) {
            VbLabel& box = (*m_c.rowBoxes)(i);
            box.setTop(top);
            TagCurrentPlace(box);
        }
    }
    // The texts are fitted only after the boxes have moved, since fitRow takes each text's place
    // from its box.
    if (!m_pictures)
        for (int i = 0; i < m_question.rows(); ++i) fitRow(i);

    m_c.panel->setBackColor(back);
    m_c.panel->setVisible(true);
    m_c.panel->ZOrder(0);
    restartClock();
    if (m_sound) m_listening.listen(pairs.prompt(pair));
}

void ChoicePanel::fitRow(int row) { FitInto((*m_c.rowTexts)(row), (*m_c.rowBoxes)(row), CurrentLayoutScale()); }

void ChoicePanel::refit()
{
    if (m_pictures) return;
    for (int i = 0; i < m_question.rows(); ++i) fitRow(i);
    placeHand();
}

void ChoicePanel::placeHand()
{
    const double scale = CurrentLayoutScale();
    const int offset = CurrentLayoutOffsetX();
    const HandOffset h = m_question.hand();
    VbLine& hand = *m_c.hand;
    // Only x takes the layout's offset. With the default places, scale 0.5 and offset 0, a hand
    // offset of (600, 600) puts the tip at (5790, 390) and the centre at (5490, 390), so the hand
    // points right.
    const int x1 = offset + static_cast<int>(std::lround((m_c.handX + h.x) * scale));
    const int x2 = offset + static_cast<int>(std::lround(m_c.handX * scale));
    const int y1 = static_cast<int>(std::lround((m_c.tipY + h.y) * scale));
    const int y2 = static_cast<int>(std::lround(m_c.centreY * scale));
    hand.setEnds(x1, y1, x2, y2);
    TagLine(hand, x1, x2, y1, y2);
}

void ChoicePanel::restartClock()
{
    // Taking over the count marks this restart as done, so apply does not repeat it at the next
    // event.
    m_restarts = m_question.restarts();
    m_c.clock->setEnabled(false);
    m_c.clock->setInterval(m_question.interval());
    m_c.clock->setEnabled(m_question.clockRunning());
}

void ChoicePanel::clockTick() { apply(m_question.tick()); }

void ChoicePanel::rowTextClick(int row)
{
    // With picture answers this label is just the frame, so a click on it is no answer.
    if (!m_pictures) click(row);
}

void ChoicePanel::rowBoxClick(int row)
{
    if (!m_pictures) click(row);
}

void ChoicePanel::pictureClick(int row)
{
    if (m_pictures) click(row);
}

void ChoicePanel::click(int row) { apply(m_question.click(row)); }

void ChoicePanel::apply(ChoiceQuestion::Event e)
{
    using Event = ChoiceQuestion::Event;
    // A closed question needs no redrawing, so this path leaves before the hand and rows are
    // touched.
    if (e == Event::Right || e == Event::Failed) {
        finish(e == Event::Right);
        return;
    }
    placeHand();
    if (e == Event::Wrong || e == Event::Revealed) showRows();
    // The count decides here, not the event: a heard sound arrives as None and must still start
    // the clock, while a plain Moved must leave the timer alone.
    if (m_question.restarts() != m_restarts) restartClock();
}

void ChoicePanel::showRows()
{
    for (int i = 0; i < m_question.rows(); ++i) {
        const bool shown = m_question.rowShown(i);
        (*m_c.rowTexts)(i).setVisible(shown);
        (*m_c.rowBoxes)(i).setVisible(shown);
        if (m_pictures && i < kPictureRows) (*m_c.pictures)(i).setVisible(shown);
    }
}

void ChoicePanel::finish(bool right)
{
    m_c.clock->setEnabled(false);
    m_c.panel->setVisible(false);
    // The callback comes last, with the clock stopped and the panel hidden, so the window can show
    // another question from inside it.
    if (closed) closed(right);
}

void ChoicePanel::cancel()
{
    // Unlike finish, this does not call closed. The listening is cancelled too, as a sound may
    // still be awaited.
    m_question.close();
    m_listening.cancel();
    m_c.clock->setEnabled(false);
    m_c.panel->setVisible(false);
}

} // namespace qv::games
