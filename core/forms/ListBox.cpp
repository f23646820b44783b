/*
 * Keeps a column of texts in a Qt list widget and fires Click when a real row becomes current; a
 * bad index raises a run-time error before the widget is touched.
 */
#include "ListBox.h"
#include "Form.h"

namespace qv {

VbListBox::VbListBox(Form* form, QWidget* container)
    : QListWidget(nullptr), VbControl(form, ControlKind::ListBox, this, container)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) fire(Click);
    });
}

void VbListBox::AddItem(const QString& text) { addItem(text); }

void VbListBox::Clear() { clear(); }

QString VbListBox::List(int i) const
{
    if (i < 0 || i >= count()) Raise(381);
    return item(i)->text();
}

void VbListBox::setListIndex(int i)
{
    if (i < -1 || i >= count()) Raise(380);
    setCurrentRow(i);
    // With no current row the highlight goes too; Click stays silent for -1.
    if (i < 0) clearSelection();
}

void VbListBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    // Appends to whatever this list already holds.
    if (auto* o = dynamic_cast<const VbListBox*>(&other))
        for (int i = 0; i < o->count(); ++i) addItem(o->item(i)->text());
}

} // namespace qv
