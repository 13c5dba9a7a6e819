/*
 * Tests the AccessList functions that treat a file's access list as entries of tag, permissions
 * and id. They cover building a list from mode bits, adding entries so that a former owner or
 * former group keeps its access after another account saves the file, and writing and reading the
 * binary form. They also check when the mode bits alone already keep that access. Each case table
 * pairs a list before with the exact list expected after, compared entry by entry in order, and
 * the short builders name each entry kind so the tables read as permissions.
 */
#include "platform/files/AccessList.h"

#include <gtest/gtest.h>

// Found by the test framework beside the type it prints.
namespace AccessList {
// Gives an entry's tag, permissions and id so that a failed comparison shows readable lists.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{tag " << e.tag << ", " << e.permissions << ", id " << e.id << "}";
}
} // namespace AccessList

namespace {

using AccessList::Entries;
using AccessList::Entry;
using AccessList::NoId;

// Former and FormerGroup lie between the ids 100 and 99999 used in the sorting cases, so each new
// entry must land in the middle.
constexpr uint32_t Former = 61001;
constexpr uint32_t Saver = 61002;
constexpr uint32_t FormerGroup = 61101;

// Owner, owning group, mask and other entries carry NoId; only named users and groups carry an id.
Entry owner(uint16_t permissions) { return {AccessList::UserObj, permissions, NoId}; }
Entry user(uint16_t permissions, uint32_t id) { return {AccessList::User, permissions, id}; }
Entry owningGroup(uint16_t permissions) { return {AccessList::GroupObj, permissions, NoId}; }
Entry group(uint16_t permissions, uint32_t id) { return {AccessList::Group, permissions, id}; }
Entry mask(uint16_t permissions) { return {AccessList::Mask, permissions, NoId}; }
Entry others(uint16_t permissions) { return {AccessList::Other, permissions, NoId}; }

// The list of a file, and the list of the new file that another account's save makes.
struct SavedListCase
{
    const char* label;
    Entries before;
    Entries after;
};

// The file was `Former`'s.
const SavedListCase FormerOwnerCases[] = {
    {"no list: the permission bits of a private file",
     AccessList::fromMode(0600),
     {owner(6), user(6, Former), owningGroup(0), mask(6), others(0)}},
    {"no list: the group reads, and still only reads",
     AccessList::fromMode(0640),
     {owner(6), user(6, Former), owningGroup(4), mask(6), others(0)}},
    {"a list without a mask: the mask is what its entries hold",
     {owner(7), owningGroup(5), others(1)},
     {owner(7), user(7, Former), owningGroup(5), mask(7), others(1)}},
    {"a list shared with the saver through a mask",
     {owner(6), user(6, Saver), owningGroup(0), mask(6), others(0)},
     {owner(6), user(6, Former), user(6, Saver), owningGroup(0), mask(6), others(0)}},
    {"a narrow mask widens for the former owner only",
     {owner(7), user(7, Saver), owningGroup(6), group(5, 500), mask(4), others(0)},
     {owner(7), user(7, Former), user(4, Saver), owningGroup(4), group(4, 500), mask(7), others(0)}},
    {"a former owner already named takes its owner's permissions",
     {owner(6), user(4, Former), user(6, Saver), owningGroup(0), mask(6), others(0)},
     {owner(6), user(6, Former), user(6, Saver), owningGroup(0), mask(6), others(0)}},
    {"the entries stay sorted by id",
     {owner(6), user(6, 100), user(6, 99999), owningGroup(0), group(6, 1), mask(6), others(0)},
     {owner(6), user(6, 100), user(6, Former), user(6, 99999), owningGroup(0), group(6, 1), mask(6), others(0)}},
};

// The former owner gets a named user entry with the owner entry's permissions, and the mask widens
// to cover it. Named entries and the owning group are cut to what the old mask let through, so a
// mask of 4 turns a saver's 7 into 4 and no one gains access.
TEST(AccessList, TheFormerOwnerKeepsItsPermissionsAndNoOneGainsAny)
{
    for (const SavedListCase& c : FormerOwnerCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AccessList::keepingFormerOwner(c.before, Former), c.after);
    }
}

// The file was of `FormerGroup`; whoever saved it is not in that group.
const SavedListCase FormerGroupCases[] = {
    {"no list: the group reads, no one else",
     AccessList::fromMode(0640),
     {owner(6), owningGroup(0), group(4, FormerGroup), mask(4), others(0)}},
    {"no list: the group writes, every other account reads",
     AccessList::fromMode(0664),
     {owner(6), owningGroup(4), group(6, FormerGroup), mask(6), others(4)}},
    {"a list shared with the saver",
     {owner(6), user(6, Saver), owningGroup(4), mask(6), others(0)},
     {owner(6), user(6, Saver), owningGroup(0), group(4, FormerGroup), mask(6), others(0)}},
    // A member of both groups would gain the other bits, which the old group's entry kept from it.
    {"a group shut out below every other account: the new group gets what it got",
     AccessList::fromMode(0604),
     {owner(6), owningGroup(0), group(0, FormerGroup), mask(0), others(4)}},
    {"a narrow mask: the group keeps what came through, and the others' bits beyond are not the new group's",
     {owner(6), user(6, Saver), owningGroup(6), mask(4), others(6)},
     {owner(6), user(4, Saver), owningGroup(4), group(4, FormerGroup), mask(4), others(6)}},
    {"the group already named keeps what either of its entries gave",
     {owner(6), owningGroup(4), group(2, FormerGroup), mask(6), others(0)},
     {owner(6), owningGroup(0), group(6, FormerGroup), mask(6), others(0)}},
    {"other named groups: the new group gets no more than any gives, and the entries stay sorted by id",
     {owner(6), owningGroup(6), group(4, 100), group(6, 99999), mask(6), others(6)},
     {owner(6), owningGroup(4), group(4, 100), group(6, FormerGroup), group(6, 99999), mask(6), others(6)}},
};

// The former group gets a named group entry. The owning group, now another group, is cut so that
// it gains nothing: 0664 drops it from 6 to 4, the others' bits, and a narrow mask cuts it to what
// came through.
TEST(AccessList, TheFormerGroupKeepsItsAccessAndTheNewOneGainsNone)
{
    for (const SavedListCase& c : FormerGroupCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AccessList::keepingFormerGroup(c.before, FormerGroup), c.after);
    }
    // Another account's save that keeps neither the owner nor the group.
    const Entries before{owner(6), user(6, Saver), owningGroup(4), mask(6), others(0)};
    // Chaining both calls on one list adds one named entry for each, with users before groups and
    // the owning group cut to 0.
    EXPECT_EQ(AccessList::keepingFormerGroup(AccessList::keepingFormerOwner(before, Former), FormerGroup),
              Entries({owner(6), user(6, Former), user(6, Saver), owningGroup(0), group(4, FormerGroup), mask(6),
                       others(0)}));
}

TEST(AccessList, ReadsWhatItWritesAndNoOtherVersion)
{
    const Entries list{owner(6), user(6, Former), owningGroup(0), mask(6), others(0)};
    const QByteArray value = AccessList::write(list);
    // The written form is 4 bytes of header and 8 bytes per entry, so these five entries give 44
    // bytes; the slices compare the header with the first entry, then the second entry, byte for
    // byte.
    ASSERT_EQ(value.size(), 4 + 8 * list.size());
    EXPECT_EQ(value.first(12), QByteArray("\x02\x00\x00\x00\x01\x00\x06\x00\xFF\xFF\xFF\xFF", 12));
    EXPECT_EQ(value.sliced(12, 8), QByteArray("\x02\x00\x06\x00\x49\xEE\x00\x00", 8));
    EXPECT_EQ(AccessList::read(value), list);

    QByteArray otherVersion = value;
    // A changed first byte, a value one byte short, and a bare two-byte value must each make read
    // return nullopt rather than a partial list.
    otherVersion[0] = 3;
    for (const QByteArray& broken : {otherVersion, value.chopped(1), QByteArray("\x02\x00", 2)})
        EXPECT_EQ(AccessList::read(broken), std::nullopt);
}

// Without a list, whoever comes to own the file, its former owner falls in the group or the others.
TEST(AccessList, TheModeAloneKeepsTheFormerOwnerOnlyWhenGroupAndOthersHaveItsAccess)
{
    // True when both the group bits and the others' bits hold every bit the owner has: 0466 keeps,
    // while 0664 does not, because the others lack write.
    const struct { mode_t mode; bool keeps; } cases[] = {
        {0666, true}, {0444, true}, {0664, false}, {0660, false}, {0606, false}, {0600, false}, {0466, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessList::modeKeepsFormerOwner(c.mode), c.keeps) << std::oct << c.mode;
}

// Without a list, the former group falls in the other accounts and the new group takes its bits.
TEST(AccessList, TheModeAloneKeepsTheFormerGroupOnlyWhenItsBitsAreTheOthers)
{
    // True when the group bits equal the others' bits: 0755 keeps, while 0446 does not, because
    // the group's 4 differs from the others' 6.
    const struct { mode_t mode; bool keeps; } cases[] = {
        {0666, true}, {0600, true}, {0755, true}, {0640, false}, {0664, false}, {0604, false}, {0446, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessList::modeKeepsFormerGroup(c.mode), c.keeps) << std::oct << c.mode;
}

} // namespace
