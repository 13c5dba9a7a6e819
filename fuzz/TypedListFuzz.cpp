// Names, words and definitions typed through the checks of the dialogs that take them, written by
// the tools that write lists (new list, merge, build, the list editor's save and rename, delete),
// then read back as the activity wizard's list choice reads the file: every list must come back
// under the name it was given, with its pairs, or the text must have been refused where it was
// typed. The file may begin with a list written by hand, blank lines and all, as old files do.

#include "FuzzInput.h"
#include "ListFuzzSupport.h"
#include "lists/ListBoxes.h"
#include "lists/ListBuild.h"
#include "lists/ListEditorRules.h"
#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "lists/ListMerge.h"
#include "lists/TypedText.h"
#include "platform/files/TextFile.h"
#include "setup/ListChoice.h"
#include "state/SharedState.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

using namespace ListFormat;
using ListFile::Status;

namespace {

// What the lists must hold, in file order.
struct List
{
    QString nameLine;
    WordEntries pairs;
    bool byHand = false; // written outside the tools: its pairs may be blank
};
using Model = std::vector<List>;

// Characters that tell the checks apart: blanks of every kind, the prefix's brackets, the
// separator's letters, the count's parentheses, and some the file cannot hold.
const char16_t Alphabet[] = {u' ',  u'\t', u'\u00a0', u'\u2003', u'\u3000', u'\u200b', u'\v', u'[',
                             u']',  u'(',  u')',      u'<',      u'>',      u'N',      u'e',  u'w',
                             u'L',  u'i',  u's',      u't',      u'o',      u'-',      u'a',  u'F',
                             u'\n', u'\r', u'\u00e9', u'\u20ac', u'\u0142', u'x',      u'1',  u'.'};

QString typed(FuzzInput& in)
{
    const uint8_t how = in.byte();
    const QByteArray bytes = in.bytes(how % 10);
    switch (how / 10 % 3) {
    case 0:
        return QString::fromUtf8(bytes);
    case 1:
        return TextFile::decode(bytes);
    default: {
        QString text;
        for (const char b : bytes)
            text += QChar(Alphabet[uint8_t(b) % std::size(Alphabet)]);
        return text;
    }
    }
}

// The create-list dialog, the merge's and the build's name question, in their order.
bool nameAccepted(const QString& name)
{
    return !isBlank(name) && !TypedText::refusal(name, TypedText::Kind::ListName)
        && !ListFile::ListNameExists(listPath(), name);
}

// The new-list window and the word dialogs.
bool pairAccepted(const WordEntry& pair)
{
    for (const QString& text : {pair.word, pair.definition})
        if (isBlank(text) || TypedText::refusal(text, TypedText::Kind::WordOrDefinition))
            return false;
    return true;
}

WordEntries typedPairs(FuzzInput& in, bool wordsOnly)
{
    WordEntries pairs;
    for (int n = in.byte() % 6; n > 0; --n) {
        WordEntry pair{typed(in), WordsOnlyMarker};
        if (!wordsOnly)
            pair.definition = typed(in);
        if (pairAccepted(pair))
            pairs += pair;
    }
    return pairs;
}

int pick(FuzzInput& in, const Model& model)
{
    return int(in.byte() % model.size());
}

void create(FuzzInput& in, Model& model)
{
    const QString name = typed(in);
    static const QString codes[] = {QString(), QStringLiteral("F"), QStringLiteral("S")};
    const QString code = codes[in.byte() % std::size(codes)];
    const WordEntries pairs = typedPairs(in, in.byte() & 1);
    if (!nameAccepted(name) || pairs.isEmpty())
        return;
    check(ListFile::AddNewList(listPath(), name, code, pairs).status == Status::Ok, "a new list was not written");
    model.push_back({code.isEmpty() ? name : QLatin1Char('[') + code + QLatin1Char(']') + name, pairs});
}

const List& listNamed(const Model& model, const QString& nameLine)
{
    const auto found = std::find_if(model.cbegin(), model.cend(), [&](const List& l) { return l.nameLine == nameLine; });
    check(found != model.cend(), "a list box shows a list the file does not hold");
    return *found;
}

// The merge's and the build's last step: pairs with a blank side are left out, and a list left
// without a word is not written at all.
void appendNew(const QString& name, const WordEntries& pairs, Model& model)
{
    const QByteArray before = stored();
    const Status status = ListFile::AppendList(listPath(), name, pairs).status;
    const WordEntries kept = keptPairs(pairs);
    if (kept.isEmpty()) {
        check(status == Status::NoWords, "a list without words was not refused");
        return check(stored() == before, "a list without words changed the file");
    }
    check(status == Status::Ok, "a merged or built list was not written");
    model.push_back({name, kept});
}

// So that merges of merges stay quick; still past the list choice's limit.
constexpr qsizetype MaxMerged = 1500;

void merge(FuzzInput& in, Model& model)
{
    const QStringList entries = ListBoxes::mergeEntries(ListFile::readListNamesWithCounts(listPath()));
    QStringList nameLines;
    WordEntries expected;
    for (const QString& entry : entries) {
        if (!(in.byte() & 1))
            continue;
        nameLines += ListBoxes::nameLineOfMergeEntry(entry);
        expected += listNamed(model, nameLines.last()).pairs;
    }
    const QString name = typed(in);
    if (nameLines.size() < 2 || expected.size() > MaxMerged || !nameAccepted(name))
        return;
    const QStringList lines = storedLines();
    const ListMerge::Collected collected = ListMerge::collect(lines, nameLines);
    check(collected.status == Status::Ok && collected.entries == expected, "the merge gathered other pairs");
    appendNew(name, collected.entries, model);
}

void build(FuzzInput& in, Model& model)
{
    const QString name = typed(in);
    if (!nameAccepted(name))
        return;
    WordEntries newList;
    for (int lists = in.byte() % 3 + 1; lists > 0; --lists) {
        const List& chosen = model.at(pick(in, model));
        const ListFile::ListContent read = ListFile::ReadList(listPath(), chosen.nameLine, ListMatch::NameLine);
        check(read.status == Status::Ok && read.entries == chosen.pairs, "the build read another list");
        WordEntries picked;
        for (qsizetype k = 0; k < std::min<qsizetype>(read.entries.size(), SharedState::MaxWords); ++k)
            if (in.byte() & 1)
                picked += read.entries.at(k);
        ListBuild::addPicked(newList, picked);
    }
    appendNew(name, newList, model);
}

// The list editor: chosen by its name without prefix, renamed, a word edited, added or deleted,
// then saved.
void edit(FuzzInput& in, Model& model)
{
    const int index = pick(in, model);
    const List list = model.at(size_t(index));
    const ListFile::ListContent read =
        ListFile::ReadList(listPath(), withoutLanguagePrefix(list.nameLine), ListMatch::ShownName);
    check(read.status == Status::Ok && read.nameLine == list.nameLine && read.entries == list.pairs,
          "the editor opened another list");
    QString caption = read.nameLine;
    WordEntries rows = read.entries;
    const uint8_t what = in.byte();
    if (what & 1) {
        const auto outcome = ListEditorRules::rename(caption, typed(in), listPath());
        if (outcome.kind == ListEditorRules::RenameOutcome::Kind::Renamed)
            caption = outcome.caption;
    }
    if ((what & 2) && !rows.isEmpty()) {
        const int row = int(in.byte() % rows.size());
        const WordEntry edited{typed(in), typed(in)};
        if (pairAccepted(edited))
            rows[row] = edited;
    }
    if (what & 4) {
        const WordEntry added{typed(in), typed(in)};
        if (pairAccepted(added))
            rows += added;
    }
    if ((what & 8) && !rows.isEmpty())
        rows.removeAt(in.byte() % rows.size());
    if (rows.isEmpty())
        return;
    const QByteArray before = stored();
    const Status status = ListFile::ReplaceList(listPath(), read.nameLine, caption, rows).status;
    if (keptPairs(rows).isEmpty()) {
        check(status == Status::NoWords, "the editor saved a list without words");
        return check(stored() == before, "a list without words changed the file");
    }
    check(status == Status::Ok, "the editor did not save");
    model.erase(model.begin() + index);
    model.push_back({caption, rows, list.byHand});
}

void remove(FuzzInput& in, Model& model)
{
    const int index = pick(in, model);
    const QString shown = withoutLanguagePrefix(model.at(size_t(index)).nameLine);
    check(ListFile::RemoveList(listPath(), shown).status == Status::Ok, "a list was not deleted");
    model.erase(model.begin() + index);
}

QString expectedEntry(const QString& name, const WordEntries& pairs)
{
    const bool wordsOnly = pairs.last().definition == WordsOnlyMarker;
    return name + QStringLiteral(" (") + ListFile::wordCountText(double(pairs.size()))
         + (wordsOnly ? QStringLiteral(" words- no definitions)") : QStringLiteral(" words)"));
}

// Each list as the list choice shows it and loads it, and as the tools' readers find it.
void verify(const Model& model)
{
    const QStringList lines = storedLines();
    QStringList nameLines;
    for (const List& list : model)
        nameLines += list.nameLine;
    check(ListFile::ReadListNames(lines, NamePrefix::Keep) == nameLines, "the tools read other names");

    const ListNames names = ListChoice::loadListNames(lines);
    check(names.entries.size() == qsizetype(model.size()), "the list choice shows another number of lists");
    for (size_t i = 0; i < model.size(); ++i) {
        const List& list = model.at(i);
        const bool foreign = hasLanguagePrefix(list.nameLine);
        const QString name = withoutLanguagePrefix(list.nameLine);
        const QString& entry = names.entries.at(qsizetype(i));
        if (list.byHand)
            check(entry.startsWith(name + QStringLiteral(" (")), "a list shows under another name");
        else
            check(entry == expectedEntry(name, list.pairs), "a list shows under another name or count");

        const QString chosen = ListChoice::listNameOfEntry(entry);
        const auto row = ListChoice::findForeignList(names.foreignLists, chosen);
        check(row.has_value() == foreign, "a list is taken for a foreign list or a foreign list for a normal one");
        check(!row || row->code == list.nameLine.mid(1, 1), "a foreign list comes back in another language");
        const QString sought = row ? ListChoice::foreignNameLine(*row) : chosen;
        const ChosenList loaded = ListChoice::loadChosenList(lines, sought, false);
        const WordEntries kept = keptPairs(list.pairs);
        WordEntries back;
        for (qsizetype k = 0; k < loaded.words.size(); ++k)
            back += {loaded.words.at(k), loaded.definitions.at(k)};
        check(back == kept.first(std::min<qsizetype>(kept.size(), SharedState::MaxWords)),
              "the list choice loads other pairs");
        check(loaded.overLimit == (kept.size() > SharedState::MaxWords), "the word limit is reported wrongly");
    }
}

// The file the run starts from: none, the empty store, or a list written by hand.
Model start(FuzzInput& in)
{
    QFile::remove(listPath());
    const uint8_t how = in.byte() % 3;
    if (how == 0)
        return {};
    if (how == 1) {
        check(TextFile::writeLines(listPath(), {EmptyStoreMarker}), "cannot write the empty store");
        return {};
    }
    List old{QStringLiteral("Old"), {}, true};
    for (int n = in.byte() % 4 + 1; n > 0; --n)
        old.pairs += {typed(in), typed(in)};
    const QStringList lines = listLines(old.nameLine, old.pairs);
    if (!writable(lines))
        return {};
    check(TextFile::writeLines(listPath(), lines), "cannot write the list written by hand");
    return {old};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    Model model = start(in);
    verify(model);
    while (!in.atEnd()) {
        const uint8_t op = in.byte() % 5;
        if (op == 0)
            create(in, model);
        else if (model.empty())
            continue;
        else if (op == 1)
            merge(in, model);
        else if (op == 2)
            build(in, model);
        else if (op == 3)
            edit(in, model);
        else
            remove(in, model);
        verify(model);
    }
    return 0;
}
