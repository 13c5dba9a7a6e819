#include "platform/files/AccessList.h"

#include <QtEndian>

#include <algorithm>

namespace AccessList {

namespace {

constexpr uint32_t Version = 2;
constexpr qsizetype HeaderSize = 4;
constexpr qsizetype EntrySize = 8;

// The entries whose permissions the mask limits: named users, the owning group, named groups.
bool groupClass(const Entry& entry)
{
    return entry.tag == User || entry.tag == GroupObj || entry.tag == Group;
}

uint16_t permissionsOf(const Entries& list, Tag tag)
{
    const auto found = std::find_if(list.cbegin(), list.cend(), [tag](const Entry& e) { return e.tag == tag; });
    return found == list.cend() ? 0 : found->permissions;
}

// The list with each entry of the group class cut to what the mask let through and the mask
// taken out, so that entries may be added: each gives what it gave.
Entries unmasked(Entries list)
{
    if (std::any_of(list.cbegin(), list.cend(), [](const Entry& e) { return e.tag == Mask; })) {
        const uint16_t mask = permissionsOf(list, Mask);
        for (Entry& e : list)
            if (groupClass(e))
                e.permissions &= mask;
        list.removeIf([](const Entry& e) { return e.tag == Mask; });
    }
    return list;
}

// An unmasked list with a mask that lets each of its entries through, sorted as the kernel wants.
Entries masked(Entries list)
{
    uint16_t mask = 0;
    for (const Entry& e : std::as_const(list))
        if (groupClass(e))
            mask |= e.permissions;
    list += Entry{Mask, mask, NoId};
    std::sort(list.begin(), list.end(),
              [](const Entry& a, const Entry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
    return list;
}

} // namespace

std::optional<Entries> read(const QByteArray& value)
{
    if (value.size() < HeaderSize || (value.size() - HeaderSize) % EntrySize != 0
        || qFromLittleEndian<uint32_t>(value.constData()) != Version)
        return std::nullopt;
    Entries entries;
    for (qsizetype at = HeaderSize; at < value.size(); at += EntrySize) {
        const char* entry = value.constData() + at;
        entries += Entry{qFromLittleEndian<uint16_t>(entry), qFromLittleEndian<uint16_t>(entry + 2),
                         qFromLittleEndian<uint32_t>(entry + 4)};
    }
    return entries;
}

QByteArray write(const Entries& entries)
{
    QByteArray value(HeaderSize + EntrySize * entries.size(), Qt::Uninitialized);
    qToLittleEndian(Version, value.data());
    char* entry = value.data() + HeaderSize;
    for (const Entry& e : entries) {
        qToLittleEndian(e.tag, entry);
        qToLittleEndian(e.permissions, entry + 2);
        qToLittleEndian(e.id, entry + 4);
        entry += EntrySize;
    }
    return value;
}

Entries fromMode(mode_t mode)
{
    return {{UserObj, uint16_t((mode >> 6) & 7), NoId},
            {GroupObj, uint16_t((mode >> 3) & 7), NoId},
            {Other, uint16_t(mode & 7), NoId}};
}

Entries keepingFormerOwner(Entries list, uint32_t owner)
{
    const uint16_t owners = permissionsOf(list, UserObj);
    list = unmasked(std::move(list));
    list.removeIf([owner](const Entry& e) { return e.tag == User && e.id == owner; });
    list += Entry{User, owners, owner};
    return masked(std::move(list));
}

Entries keepingFormerGroup(Entries list, uint32_t group)
{
    list = unmasked(std::move(list));
    // Its members matched the owning group's entry and any entry of their group, and so had what
    // either gives.
    const auto formers = [group](const Entry& e) { return e.tag == Group && e.id == group; };
    uint16_t kept = permissionsOf(list, GroupObj);
    for (const Entry& e : std::as_const(list))
        if (formers(e))
            kept |= e.permissions;
    list.removeIf(formers);
    list += Entry{Group, kept, group};
    // A process that matches an entry of a group has what those entries give, never the other
    // bits, so the new group gives no more than the other bits and every group entry give.
    uint16_t newcomers = permissionsOf(list, Other);
    for (const Entry& e : std::as_const(list))
        if (e.tag == Group)
            newcomers &= e.permissions;
    for (Entry& e : list)
        if (e.tag == GroupObj)
            e.permissions = newcomers;
    return masked(std::move(list));
}

bool modeKeepsFormerOwner(mode_t mode)
{
    const mode_t owners = (mode >> 6) & 7;
    return (((mode >> 3) & owners) == owners) && ((mode & owners) == owners);
}

bool modeKeepsFormerGroup(mode_t mode)
{
    return ((mode >> 3) & 7) == (mode & 7);
}

} // namespace AccessList
