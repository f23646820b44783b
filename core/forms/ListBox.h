#pragma once
// The list box: a column of texts, one of them selected (ListIndex, -1 for none).
// Click fires whenever the selection changes, by the mouse, the keys or the code.
#include "Control.h"
#include <QListWidget>

namespace qv {

class VbListBox : public QListWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbListBox(Form* form, QWidget* container = nullptr);
    void AddItem(const QString& text);
    void Clear();
    int ListCount() const { return count(); }
    // The text of entry i (0-based); raises 381 outside the list.
    QString List(int i) const;
    int ListIndex() const { return currentRow(); }
    // Raises 380 for an index outside -1 .. ListCount - 1.
    void setListIndex(int i);
    QString Text() const { return ListIndex() < 0 ? QString() : List(ListIndex()); }
    void copyFrom(const VbControl& other) override;
};

} // namespace qv
