/*
 * Builds, places and colours the on-screen keys, each a caption over a face over a base, found by
 * group and index. DesignKeys has to run first: it makes the captions and one hidden pair of
 * shapes per group. StandKeys then loads the shapes of the other keys and stands the captions on
 * them. Only after that can PaintKey and RecentreKeys reach every key of the layout.
 */
#include "OnScreenKeys.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "core/forms/KeyShapes.h"

namespace qv::activity {

namespace {
// The base is 60 twips larger than the face, which leaves a rim of the base's colour around it.
constexpr double kBaseSize = 465, kFaceSize = 405;
} // namespace

OnScreenKeys::OnScreenKeys(Form* form, QWidget* container)
    : L3ButtonBot(form, container), L3ButtonTop(form, container), L2ButtonBot(form, container),
      L2ButtonTop(form, container), L4ButtonBot(form, container), L4ButtonTop(form, container),
      Label3(form, container), Label2(form, container), Label4(form, container)
{
}

ControlArray<VbLabel>& OnScreenKeys::captions(KeyGroup group) const
{
    // The lookups are const but hand out controls that can be changed, hence the cast. A group
    // that is neither Special nor Letter is taken as Digit.
    auto* self = const_cast<OnScreenKeys*>(this);
    return group == KeyGroup::Special ? self->Label3 : group == KeyGroup::Letter ? self->Label2 : self->Label4;
}

ControlArray<VbShape>& OnScreenKeys::faces(KeyGroup group) const
{
    auto* self = const_cast<OnScreenKeys*>(this);
    return group == KeyGroup::Special  ? self->L3ButtonTop
           : group == KeyGroup::Letter ? self->L2ButtonTop
                                       : self->L4ButtonTop;
}

ControlArray<VbShape>& OnScreenKeys::bases(KeyGroup group) const
{
    auto* self = const_cast<OnScreenKeys*>(this);
    return group == KeyGroup::Special  ? self->L3ButtonBot
           : group == KeyGroup::Letter ? self->L2ButtonBot
                                       : self->L4ButtonBot;
}

VbLabel& OnScreenKeys::KeyCaption(const KeyRef& key) const { return captions(key.group)(key.index); }
VbShape& OnScreenKeys::KeyFace(const KeyRef& key) const { return faces(key.group)(key.index); }
VbShape& OnScreenKeys::KeyBase(const KeyRef& key) const { return bases(key.group)(key.index); }

QPointF OnScreenKeys::GridPlace(const KeyPlace& key, QPointF first)
{
    // kCell - 15 is 480, the same step as kPitch. A key in column 2, row 1 lands 960 right of the
    // first cell and 480 below it.
    return {first.x() + key.column * (kCell - 15), first.y() + key.row * (kCell - 15)};
}

void OnScreenKeys::DesignKeys(double gridLeft, const std::function<KeyColours(KeyGroup)>& normal)
{
    for (const KeyPlace& k : KeyboardLayout(0)) {
        VbLabel& caption = captions(k.key.group).add(k.key.index);
        const Look look{.font = k.key.group == KeyGroup::Special ? 18 : 15.75,
                        .bold = true,
                        .fore = 0,
                        .backStyle = 0,
                        .align = 2,
                        .wrap = true};
        // Cells are 495 wide but 480 apart, so neighbours overlap by 15.
        ApplyDesign(caption, gridLeft + k.column * kPitch, kGridTop + k.row * kPitch, kCell, kCell, look);
        caption.setCaption(k.caption);
    }
    for (KeyGroup g : {KeyGroup::Special, KeyGroup::Letter, KeyGroup::Digit}) {
        const KeyColours c = normal(g);
        for (auto [shapes, colour, size] :
             {std::tuple{&bases(g), c.base, kBaseSize}, std::tuple{&faces(g), c.face, kFaceSize}}) {
            // Element 0 of each group is the pattern for the shapes that StandKeys loads, so its
            // size and colours matter even for the other keys.
            ApplyDesign(shapes->add(0), gridLeft, kGridTop, size, size,
                        {.border = 1, .borderColor = colour, .shape = VbShape::RoundedRectangle, .fillStyle = 0,
                         .fill = colour, .hidden = true});
        }
    }
}

void OnScreenKeys::StandKeys(const std::vector<KeyPlace>& layout, bool centralLayout, const CentralPlace& central)
{
    // Read before the loop, because the loop may move special key 1 itself and every other place
    // is counted from it.
    const QPointF first(Label3(1).Left(), Label3(1).Top());
    for (const KeyPlace& k : layout) {
        VbLabel& caption = KeyCaption(k.key);
        // Only special keys get a new caption and place in the Central European layout; letters
        // and digits stay where DesignKeys put them.
        if (k.key.group == KeyGroup::Special && centralLayout) {
            caption.setCaption(k.caption);
            const QPointF at = central(k, first);
            caption.Move(at.x(), at.y());
        }
        caption.setVisible(k.shown);
        // Element 0 already exists from DesignKeys. Hidden keys get their shapes too, because the
        // painting and centring loops run over the whole layout.
        if (k.key.index > 0) {
            bases(k.key.group).Load(k.key.index);
            faces(k.key.group).Load(k.key.index);
        }
        if (!k.shown) continue;
        caption.setBorderStyle(0);
        StandKeyOnShapes(caption, KeyBase(k.key), KeyFace(k.key));
    }
}

void OnScreenKeys::RecentreKeys(const std::vector<KeyPlace>& layout)
{
    for (const KeyPlace& k : layout) CentreKeyCaption(KeyCaption(k.key), KeyFace(k.key));
}

void OnScreenKeys::PaintKey(const KeyRef& key, const KeyColours& c)
{
    for (auto [shape, colour] : {std::pair{&KeyFace(key), c.face}, std::pair{&KeyBase(key), c.base}}) {
        const QColor qc = VbColor(colour);
        // Callers may repaint the whole keyboard after each press; this leaves unchanged shapes
        // alone. It works because fill and border are set together, so the fill speaks for both.
        if (shape->FillColor() == qc) continue;
        shape->setFillColor(qc);
        shape->setBorderColor(qc);
    }
    KeyCaption(key).setBackColor(VbColor(c.face));
}

} // namespace qv::activity
