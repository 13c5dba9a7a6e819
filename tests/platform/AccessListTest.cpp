/*
 * Checks the access-list helpers that a save by another account relies on: keepingFormerOwner,
 * which adds the former owner to the new file's list, write and read, which turn a list into bytes
 * and back, and modeKeepsFormerOwner, which judges a bare mode. Entries are built with small
 * helpers, and expected lists are compared whole, so both order and permissions count.
 */
#include "platform/AccessList.h"

#include <gtest/gtest.h>

// Found by the test framework beside the type it prints.
namespace AccessList {
// Google Test finds PrintTo by argument-dependent lookup, so it must sit in the Entry's own
// namespace for failures to print readable entries.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{tag " << e.tag << ", " << e.permissions << ", id " << e.id << "}";
}
} // namespace AccessList

namespace {

using AccessList::Entries;
using AccessList::Entry;
using AccessList::NoId;

// Account ids for the file's former owner and for the account whose save makes the new file.
// Former lies between 100 and 99999, which the last case uses to check the sort.
constexpr uint32_t Former = 61001;
constexpr uint32_t Saver = 61002;

// Owner, owning group, mask and others carry NoId, and only named users and groups carry an id.
Entry owner(uint16_t permissions) { return {AccessList::UserObj, permissions, NoId}; }
Entry user(uint16_t permissions, uint32_t id) { return {AccessList::User, permissions, id}; }
Entry owningGroup(uint16_t permissions) { return {AccessList::GroupObj, permissions, NoId}; }
Entry group(uint16_t permissions, uint32_t id) { return {AccessList::Group, permissions, id}; }
Entry mask(uint16_t permissions) { return {AccessList::Mask, permissions, NoId}; }
Entry others(uint16_t permissions) { return {AccessList::Other, permissions, NoId}; }

// The list of a file of `Former`, and the list of the new file that another account's save makes.
struct FormerOwnerCase
{
    const char* label;
    Entries before;
    Entries after;
};

// The narrow-mask case keeps every effective permission (entry AND mask) unchanged. Before the
// save, Saver has 7&4=4, the owning group 6&4=4 and group 500 5&4=4. After it, the mask is 7 and
// those entries hold 4, so each still gets 4, and only Former gains its owner's 7.
const FormerOwnerCase FormerOwnerCases[] = {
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

TEST(AccessList, TheFormerOwnerKeepsItsPermissionsAndNoOneGainsAny)
{
    for (const FormerOwnerCase& c : FormerOwnerCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AccessList::keepingFormerOwner(c.before, Former), c.after);
    }
}

TEST(AccessList, ReadsWhatItWritesAndNoOtherVersion)
{
    const Entries list{owner(6), user(6, Former), owningGroup(0), mask(6), others(0)};
    const QByteArray value = AccessList::write(list);
    // A 4-byte header and 8 bytes per entry: 4 + 8*5 = 44 bytes for this list.
    ASSERT_EQ(value.size(), 4 + 8 * list.size());
    EXPECT_EQ(value.first(12), QByteArray("\x02\x00\x00\x00\x01\x00\x06\x00\xFF\xFF\xFF\xFF", 12));
    EXPECT_EQ(value.sliced(12, 8), QByteArray("\x02\x00\x06\x00\x49\xEE\x00\x00", 8));
    // The bytes read back into the same list, in the same order.
    EXPECT_EQ(AccessList::read(value), list);

    QByteArray otherVersion = value;
    // The leading byte holds the version, so changing it must make read refuse the value.
    otherVersion[0] = 3;
    // An unknown version, a value one byte short of its last entry, and a value shorter than the
    // header each give nullopt, never a partial list.
    for (const QByteArray& broken : {otherVersion, value.chopped(1), QByteArray("\x02\x00", 2)})
        EXPECT_EQ(AccessList::read(broken), std::nullopt);
}

// Without a list, whoever comes to own the file, its former owner falls in the group or the others.
TEST(AccessList, TheModeAloneKeepsTheFormerOwnerOnlyWhenGroupAndOthersHaveItsAccess)
{
    // A mode keeps the former owner only when the group bits and the other bits each hold every
    // bit of the owner's. So 0466 keeps (4 is within 6 and 6), while 0664 does not, because the
    // others lack write.
    const struct { mode_t mode; bool keeps; } cases[] = {
        {0666, true}, {0444, true}, {0664, false}, {0660, false}, {0606, false}, {0600, false}, {0466, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessList::modeKeepsFormerOwner(c.mode), c.keeps) << std::oct << c.mode;
}

} // namespace
