// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

// The qualification places of the twelve nations and the fixed layout that says
// how many places each nation holds, in which order they stand in euro.cfg, and
// which of the ten edit fields shows each of them.

namespace vantrel {

constexpr int NationCount = 12;
constexpr int FieldCount = 10; // Edit1 .. Edit10; also the most places a nation can hold
constexpr int GroupCount = 5;
constexpr int PlaceCount = 84; // all places of all nations

struct Nation {
    std::array<std::string, FieldCount> Slots; // 8-bit text, stored as the file holds it
};

using NationTable = std::array<Nation, NationCount>;

// The window's table, all slots empty at start. The functions below that take no
// table work on it; every other user (vantrel-cli, a diff, an import checked
// against the file) holds a NationTable of its own and passes it.
extern NationTable Nations;

enum Group { CL, CWC, UEFA, IT, Unk };

struct GroupInfo {
    const char *Label;
    int FieldsInGroup;
    std::array<int, 4> Fields; // field indexes 0..9 (Edit1 is 0), in order
};

constexpr std::array<GroupInfo, GroupCount> Groups{{
    {"Champions League:", 2, {0, 1}},
    {"Cup Winners Cup:", 1, {2}},
    {"UEFA Cup:", 4, {3, 4, 5, 6}},
    {"InterToto Cup:", 2, {7, 8}},
    {"Unknown:", 1, {9}},
}};

// A competition's name: its label without the colon, as the nations' places are
// named outside the window ("UEFA Cup, place 3").
constexpr std::string_view CompetitionName(int group)
{
    std::string_view label = Groups[group].Label;
    return label.substr(0, label.size() - 1);
}

struct NationInfo {
    const char *ListText;
    const char *Header;
    std::array<int, GroupCount> Places; // per group, in the order of Group

    constexpr int SlotCount() const
    {
        int n = 0;
        for (int p : Places) {
            n += p;
        }
        return n;
    }

    // The slot that holds the first place of group g.
    constexpr int FirstSlot(int g) const
    {
        int slot = 0;
        for (int k = 0; k < g; ++k) {
            slot += Places[k];
        }
        return slot;
    }

    // The field (0..9) that shows slot j: a nation's slots run through its groups in
    // order, and the k-th place of a group sits in the k-th field of that group.
    constexpr int FieldOfSlot(int j) const
    {
        for (int g = 0; g < GroupCount; ++g) {
            if (j < Places[g]) {
                return Groups[g].Fields[j];
            }
            j -= Places[g];
        }
        return -1;
    }
};

constexpr std::array<NationInfo, NationCount> NationLayout{{
    {"Belgium", "*Belgium", {1, 1, 2, 2, 0}},
    {"Denmark", "*Denmark", {1, 1, 2, 1, 0}},
    {"England", "*England", {2, 1, 4, 1, 1}},
    {"France", "*France", {2, 1, 4, 2, 0}},
    {"Germany", "*Germany", {2, 1, 3, 1, 0}},
    {"Holland", "*Holland", {2, 1, 3, 1, 0}},
    {"Italy", "*Italy", {2, 1, 4, 2, 0}},
    {"Norway", "*Norway", {1, 1, 2, 2, 0}},
    {"Portugal", "*Portugal", {2, 1, 3, 0, 0}},
    {"Scotland", "*Scotland", {1, 1, 2, 0, 0}},
    {"Spain", "*Spain", {2, 1, 4, 2, 1}},
    {"Sweden", "*Sweden", {1, 1, 2, 2, 0}},
}};

constexpr bool LayoutFitsFields()
{
    int total = 0;
    for (const NationInfo &n : NationLayout) {
        for (int g = 0; g < GroupCount; ++g) {
            if (n.Places[g] < 0 || n.Places[g] > Groups[g].FieldsInGroup) {
                return false;
            }
        }
        total += n.SlotCount();
    }
    return total == PlaceCount;
}
static_assert(LayoutFitsFields(), "every nation's places must fit its groups' fields");

// The window-independent state of the ten edit fields.
struct FieldPanel {
    struct Field {
        bool Visible = true;
        std::string Text;
    };
    std::array<Field, FieldCount> Fields;
};

// Fills all ten fields from table[index]; index is 0..11.
void ShowNation(const NationTable &table, int index, FieldPanel &panel);
// Copies the texts of the fields that carry the nation's slots into table[index];
// an index outside 0..11 changes nothing.
void ApplyNation(NationTable &table, int index, const FieldPanel &panel);

// The same on Nations, for the window.
void ShowNation(int index, FieldPanel &panel);
void ApplyNation(int index, const FieldPanel &panel);

} // namespace vantrel
