/*
 * Checks FileAttributes::narrowest, which takes one or more access limits (owner, group and
 * access-control entries) and the account making a copy, and returns the entries for that copy.
 * Each case pairs limits with the exact entries expected, and the loop compares them under the
 * case's label.
 */
#include "platform/files/FileAttributes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace AccessList {
// AccessListTest.cpp's.
void PrintTo(const Entry& entry, std::ostream* os);
} // namespace AccessList

namespace {

using AccessList::Entries;
using FileAttributes::Access;

// Short names for the entry tags, so each expected list reads as tag, permission bits (4 read, 2
// write) and qualifier.
constexpr uint16_t UserObj = AccessList::UserObj, User = AccessList::User, GroupObj = AccessList::GroupObj,
                   Group = AccessList::Group, Mask = AccessList::Mask, Other = AccessList::Other;
// The qualifier of entries that name no account or group: owner, owning group, mask and other.
constexpr uint32_t NoId = AccessList::NoId;

// The teacher who copies, her own group, a colleague and his group, and an account and a group
// that lists name.
constexpr uid_t Teacher = 1000;
constexpr gid_t TeachersOwn = 1000;
constexpr uid_t Colleague = 2000;
constexpr gid_t ColleaguesGroup = 3000;
// These appear only as qualifiers of named entries, never as a file's owner or group.
constexpr uid_t Named = 4000;
constexpr gid_t NamedGroup = 5000;

// Builds a limit whose entries come from mode bits alone, so a case can state a limit as a plain
// chmod mode.
Access plain(uid_t owner, gid_t group, mode_t mode)
{
    return {owner, group, AccessList::fromMode(mode)};
}

} // namespace

// The list of a copy that the teacher makes (hers, in her own group) of a file, or over a copy
// made before: no other account may do more with it than with each of them, whatever groups it
// is in, and she may read and write it.
TEST(FileAttributesNarrowest, NoAccountGetsMoreThanEveryLimitGivesIt)
{
    // Only the owner may read and write; her group and all other accounts get nothing.
    const Entries privateList{{UserObj, 6, NoId}, {GroupObj, 0, NoId}, {Other, 0, NoId}};
    // The named account may read and write and the named group may read; a mask of 6 lets both
    // through unchanged.
    const Entries sharedByName{{UserObj, 6, NoId}, {User, 6, Named},        {GroupObj, 0, NoId},
                               {Group, 4, NamedGroup}, {Mask, 6, NoId}, {Other, 0, NoId}};
    const struct
    {
        const char* label;
        // The source's limit first, then the copy being overwritten, where there is one.
        QList<Access> limits;
        // Example: the colleague's 0640 gives his group read, but the copy's owning group is hers,
        // so the result keeps read for his group by a named entry and a mask of 4, and gives her
        // group 0.
        Entries expected;
    } cases[] = {
        {"her own private list", {plain(Teacher, TeachersOwn, 0600)}, privateList},
        {"her own list that every account may read, over a copy that only her group could",
         {plain(Teacher, TeachersOwn, 0644), plain(Teacher, TeachersOwn, 0640)},
         {{UserObj, 6, NoId}, {GroupObj, 4, NoId}, {Other, 0, NoId}}},
        {"her own private list, over a copy that every account could read and write",
         {plain(Teacher, TeachersOwn, 0600), plain(Teacher, TeachersOwn, 0666)}, privateList},
        {"a read-only list: she may still write her copy", {plain(Teacher, TeachersOwn, 0444)},
         {{UserObj, 6, NoId}, {GroupObj, 4, NoId}, {Other, 4, NoId}}},
        {"another teacher's list that every account may read", {plain(Colleague, ColleaguesGroup, 0644)},
         {{UserObj, 6, NoId}, {GroupObj, 4, NoId}, {Other, 4, NoId}}},
        {"another teacher's list that only his group may read", {plain(Colleague, ColleaguesGroup, 0640)},
         {{UserObj, 6, NoId}, {GroupObj, 0, NoId}, {Group, 4, ColleaguesGroup}, {Mask, 4, NoId}, {Other, 0, NoId}}},
        {"a list that its group may read less of than every other account", {plain(Colleague, ColleaguesGroup, 0604)},
         {{UserObj, 6, NoId}, {GroupObj, 0, NoId}, {Group, 0, ColleaguesGroup}, {Mask, 0, NoId}, {Other, 4, NoId}}},
        {"a list shared by name", {{Teacher, TeachersOwn, sharedByName}}, sharedByName},
        {"a list shared by name, over a private copy",
         {{Teacher, TeachersOwn, sharedByName}, plain(Teacher, TeachersOwn, 0600)}, privateList},
        {"a mask that lets less through",
         {{Teacher, TeachersOwn, {{UserObj, 6, NoId}, {User, 6, Named}, {GroupObj, 6, NoId}, {Mask, 4, NoId},
                                  {Other, 0, NoId}}}},
         {{UserObj, 6, NoId}, {User, 4, Named}, {GroupObj, 4, NoId}, {Mask, 4, NoId}, {Other, 0, NoId}}},
        {"a copy that another account owned: it is one of the others now",
         {plain(Teacher, TeachersOwn, 0644), plain(Colleague, TeachersOwn, 0606)},
         {{UserObj, 6, NoId}, {GroupObj, 0, NoId}, {Other, 4, NoId}}},
        {"an account that one limit names and the other belongs to",
         {{Teacher, TeachersOwn, {{UserObj, 6, NoId}, {User, 6, Colleague}, {GroupObj, 0, NoId}, {Mask, 6, NoId},
                                  {Other, 0, NoId}}},
          plain(Colleague, TeachersOwn, 0600)},
         {{UserObj, 6, NoId}, {User, 6, Colleague}, {GroupObj, 0, NoId}, {Mask, 6, NoId}, {Other, 0, NoId}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Every expected list gives the owner 6, even from a 0444 source, because she owns and
        // must write the copy.
        EXPECT_EQ(FileAttributes::narrowest(c.limits, Teacher, TeachersOwn), c.expected);
    }
}
