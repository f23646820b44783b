#pragma once
// The on-screen keyboard's controls: three groups of keys (Label3 special, Label2
// letters, Label4 digits), each a caption standing on a face over a base, laid on a key
// grid in the Western or the Central European layout. The typing pages and the word
// games' key pad are built from it; each says where its grid starts, which colours a
// key shows and where the Central European special keys go.
#include "TypingKeys.h"
#include "core/forms/Controls.h"
#include <QPointF>
#include <functional>

namespace qv::activity {

class OnScreenKeys {
public:
    // The keys stand on the window, or inside `container` (a panel) when given.
    explicit OnScreenKeys(Form* form, QWidget* container = nullptr);

    ControlArray<VbShape> L3ButtonBot, L3ButtonTop;
    ControlArray<VbShape> L2ButtonBot, L2ButtonTop;
    ControlArray<VbShape> L4ButtonBot, L4ButtonTop;
    ControlArray<VbLabel> Label3, Label2, Label4;

    // The caption, face and base of a key.
    VbLabel& KeyCaption(const KeyRef& key) const;
    VbShape& KeyFace(const KeyRef& key) const;
    VbShape& KeyBase(const KeyRef& key) const;

    ControlArray<VbLabel>& captions(KeyGroup group) const;
    ControlArray<VbShape>& faces(KeyGroup group) const;
    ControlArray<VbShape>& bases(KeyGroup group) const;

    // The design grid: 495-twip cells, 480 apart, rows from this top.
    static constexpr double kGridTop = 6480;
    static constexpr double kPitch = 480;
    static constexpr double kCell = 495;

    // Where a Central European special key goes, given the design place of special key 1
    // (the grid's first cell).
    using CentralPlace = std::function<QPointF(const KeyPlace& key, QPointF first)>;
    // The typing pages' rule: 480 across, 480 down.
    static QPointF GridPlace(const KeyPlace& key, QPointF first);

protected:
    // The keys as designed: the Western layout on a grid whose first cell's left is
    // gridLeft, with each group's shapes (made at load) in its normal colours.
    void DesignKeys(double gridLeft, const std::function<KeyColours(KeyGroup)>& normal);
    // At load: every key of the layout placed (the Central European special keys by
    // `central`), given its shapes and stood on them; hidden keys get none shown.
    void StandKeys(const std::vector<KeyPlace>& layout, bool centralLayout, const CentralPlace& central);
    // After a rescale: each caption as wide as its face again and centred down it.
    void RecentreKeys(const std::vector<KeyPlace>& layout);
    // One key's colours: face and base, fill and border; the caption's back the face's.
    void PaintKey(const KeyRef& key, const KeyColours& colours);
};

} // namespace qv::activity
