// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Nations.h"

namespace vantrel {

// Carries one nation's texts between a table and the edit fields, both ways through FieldOfSlot,
// so a text goes back to the slot it came from; an index out of range changes nothing.
NationTable Nations;

void ShowNation(const NationTable &table, int index, FieldPanel &panel)
{
    if (index < 0 || index >= NationCount) {
        return;
    }
    // The loop below turns on just the nation's own fields: Belgium's six slots use 0, 2, 3, 4, 7
    // and 8.
    for (FieldPanel::Field &f : panel.Fields) {
        f.Visible = false;
        f.Text.clear(); // a hidden field never keeps another nation's text
    }
    const NationInfo &info = NationLayout[index];
    for (int j = 0; j < info.SlotCount(); ++j) {
        FieldPanel::Field &f = panel.Fields[info.FieldOfSlot(j)];
        f.Visible = true;
        f.Text = table[index].Slots[j];
    }
}

void ApplyNation(NationTable &table, int index, const FieldPanel &panel)
{
    if (index < 0 || index >= NationCount) {
        return;
    }
    const NationInfo &info = NationLayout[index];
    for (int j = 0; j < info.SlotCount(); ++j) {
        table[index].Slots[j] = panel.Fields[info.FieldOfSlot(j)].Text;
    }
}

void ShowNation(int index, FieldPanel &panel)
{
    ShowNation(Nations, index, panel);
}

void ApplyNation(int index, const FieldPanel &panel)
{
    ApplyNation(Nations, index, panel);
}

} // namespace vantrel
