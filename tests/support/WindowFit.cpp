#include "WindowFit.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStyle>

namespace qvtest {
namespace {

// A pixel either way is the rounding of twips to pixels, not a cut.
constexpr int kSlack = 1;

QString SizeText(QSize need, QSize have)
{
    return QStringLiteral("needs %1x%2 px, has %3x%4").arg(need.width()).arg(need.height()).arg(have.width()).arg(have.height());
}

bool Fits(QSize need, QSize have)
{
    return need.width() <= have.width() + kSlack && need.height() <= have.height() + kSlack;
}

QString ShortText(const QString& text)
{
    QString t = text;
    t.replace(u'\n', u' ');
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

QString LabelProblem(const qv::VbLabel& label)
{
    const QString text = label.text();
    if (text.trimmed().isEmpty()) return {};
    const int m = label.margin();
    const QRect area = label.contentsRect().adjusted(m, m, -m, -m);
    int flags = int(label.QLabel::alignment());
    if (label.WordWrap()) flags |= Qt::TextWordWrap;
    const QFontMetrics fm(label.font());
    const QRect need = fm.boundingRect(QRect(0, 0, area.width(), 100000), flags, text);
    if (Fits(need.size(), area.size())) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need.size(), area.size()));
}

QString ButtonProblem(const qv::VbCommandButton& button)
{
    QString text = button.text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (text.trimmed().isEmpty() || !button.icon().isNull()) return {};
    const QFontMetrics fm(button.font());
    const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text);
    // The button's own frame takes a little on each side.
    const QSize have(button.width() - 4, button.height() - 2);
    if (Fits(need.size(), have)) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need.size(), have));
}

template <typename T>
QString ChoiceProblem(const T& choice)
{
    if (choice.text().trimmed().isEmpty()) return {};
    const QSize need = choice.sizeHint();
    if (Fits(QSize(need.width(), QFontMetrics(choice.font()).height()), choice.size())) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(choice.text()), SizeText(need, choice.size()));
}

QString TextBoxProblem(const qv::VbTextBox& box)
{
    const QString text = box.Text();
    QWidget* editor = box.editor();
    const QFontMetrics fm(editor->font());
    if (!box.MultiLine()) {
        const QSize have = editor->contentsRect().size() - QSize(4, 0);
        const QSize need(text.isEmpty() ? 0 : fm.horizontalAdvance(text), fm.height());
        if (Fits(need, have)) return {};
        return QStringLiteral("\"%1\" %2").arg(ShortText(text), SizeText(need, have));
    }
    auto* edit = static_cast<QPlainTextEdit*>(editor);
    if (fm.height() > edit->viewport()->height() + kSlack)
        return QStringLiteral("not one line of %1 px in %2 px").arg(fm.height()).arg(edit->viewport()->height());
    if (text.trimmed().isEmpty() || box.TextLineCount() <= box.VisibleLineCount()) return {};
    if (edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return QStringLiteral("\"%1\" takes %2 lines, shows %3 and cannot scroll")
            .arg(ShortText(text))
            .arg(box.TextLineCount())
            .arg(box.VisibleLineCount());
    return {};
}

QString SoundBarProblem(const qv::VbMediaPlayer& bar)
{
    const QString name = QFileInfo(bar.FileName()).fileName();
    if (name.isEmpty()) return {};
    const QFontMetrics fm(bar.font());
    const double h = bar.height();
    // The bar's play and stop buttons stand at its left, the name after them.
    const double buttons = 4.5 + 2 * h * 0.6 + 6 + 2;
    const QSize have(int(bar.width() - 0.5 - buttons - 4), int(h - 1));
    const QSize need(fm.horizontalAdvance(name), fm.height());
    if (Fits(need, have)) return {};
    return QStringLiteral("\"%1\" %2").arg(ShortText(name), SizeText(need, have));
}

bool Shows(const qv::VbControl& c)
{
    QWidget* w = c.widget();
    return c.Visible() && w && c.form() && w->isVisibleTo(c.form()) && w->width() > 0 && w->height() > 0;
}

} // namespace

QString ControlName(const qv::VbControl& control)
{
    QString name = control.Name().isEmpty() ? qv::ControlKindName(control.kind()) : control.Name();
    if (control.Index() >= 0) name += QStringLiteral("(%1)").arg(control.Index());
    return name;
}

QString FitProblem(const qv::VbControl& control)
{
    if (auto* label = dynamic_cast<const qv::VbLabel*>(&control)) return LabelProblem(*label);
    if (auto* button = dynamic_cast<const qv::VbCommandButton*>(&control)) return ButtonProblem(*button);
    if (auto* box = dynamic_cast<const qv::VbTextBox*>(&control)) return TextBoxProblem(*box);
    if (auto* option = dynamic_cast<const qv::VbOptionButton*>(&control)) return ChoiceProblem(*option);
    if (auto* check = dynamic_cast<const qv::VbCheckBox*>(&control)) return ChoiceProblem(*check);
    if (auto* bar = dynamic_cast<const qv::VbMediaPlayer*>(&control)) return SoundBarProblem(*bar);
    return {};
}

QStringList FitProblems(const qv::Form& form)
{
    QStringList problems;
    const QRect inner = form.rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    for (const qv::VbControl* c : form.controls()) {
        if (!Shows(*c)) continue;
        QWidget* w = c->widget();
        const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
        if (!inner.contains(r))
            problems << QStringLiteral("%1: at (%2,%3) %4x%5 px, outside the window's %6x%7")
                            .arg(ControlName(*c))
                            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                            .arg(form.width()).arg(form.height());
        const QString p = FitProblem(*c);
        if (!p.isEmpty()) problems << ControlName(*c) + QStringLiteral(": ") + p;
    }
    return problems;
}

} // namespace qvtest
