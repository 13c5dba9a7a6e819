/*
 * Reads RTF bytes into a QTextDocument in two stages. Parser walks the bytes once and keeps a
 * stack of Group states, each copied from its parent on '{'. It routes each byte by destination
 * into the font table, the colour table, picture data or text, and gathers text as Paragraphs of
 * Runs sharing one CharState. Any structural error throws Failure. Only after the parse succeeds
 * does read clear the document and rebuild it, turning each CharState into a QTextCharFormat
 * through the parsed font and colour tables. Text bytes are buffered and decoded in the current
 * font's code page, so every format or destination change flushes them first.
 */
#include "platform/richtext/RtfReader.h"

#include "platform/files/TextFile.h"
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>

#include <cctype>
#include <optional>

namespace RtfReader {

namespace {

// Nesting deeper than any word processor writes is taken for a broken file.
constexpr int kMaxDepth = 1000;
// A control word may have at most 32 letters.
constexpr int kMaxWordLength = 32;
// Ten digits keep any number inside a qint64 before it is checked against the int range:
// 2147483647 is read, and 2147483648 fails.
constexpr int kMaxDigits = 10;
// Turns the \picwgoal and \pichgoal twips into pixels: 1500 twips give 100 pixels.
constexpr double kTwipsPerPixel = 15.0;
// Upper bound for each side of a picture's shown size, after the goal size and scale are applied.
// The lower bound is 1.
constexpr double kMaxPictureSide = 4000; // pixels

enum class Destination { Text, Skip, FontTable, ColorTable, Picture };
enum class PictureKind { None, Png, Jpeg, Dib };

// Character formatting as the file sets it. Equal states let neighbouring text share one run.
struct CharState
{
    int font = -1;         // -1: the default font
    // Size in half points, as \fs gives it: 24 is 12 points.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    int color = 0;         // 0: the default colour

    bool operator==(const CharState&) const = default;
};

struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    bool pageBreakBefore = false;
};

// State of one brace level. openGroup copies it from the enclosing group, so closing the group
// brings back what the parent had.
struct Group
{
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
    // Set only on the group where \pict appeared, so only that group's closing brace finishes the
    // picture.
    bool ownsPicture = false;
};

// Either text or one picture. A picture run has empty text, a non-null image, and the size it is
// shown at.
struct Run
{
    QString text;
    CharState chars;
    QImage picture;
    QSizeF size;
};

// One output block. mark is the character state at the paragraph's end, which becomes the block's
// character format.
struct Paragraph
{
    ParaState para;
    CharState mark;
    QList<Run> runs;
};

struct Font
{
    QString name;
    int codePage = 0; // 0: the document's
};

// Filled from the \pict group: its kind, its size words, and the bytes from hex digits or \bin.
struct Picture
{
    PictureKind kind = PictureKind::None;
    int width = 0, height = 0;
    int goalWidth = 0, goalHeight = 0;
    int scaleX = 100, scaleY = 100;
    QByteArray data;
    // -1 while no half byte waits for its partner.
    int pendingNibble = -1;
};

// Thrown by Parser::fail and caught only in read, which reports its reason.
class Failure
{
public:
    QString reason;
};

// Maps a font's \fcharset value to the code page its bytes are decoded in. A value not listed
// gives 0, which falls back to the document's code page.
int codePageForCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

// A picture the writer could not save again is left out, before its pixels are made.
QImage decodePicture(const QByteArray& bytes, const char* format)
{
    const auto fits = [](const QSize& size) {
        return size.width() <= RtfWriter::MaxPictureSide && size.height() <= RtfWriter::MaxPictureSide;
    };
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The header's size is checked before reading, and the decoded image's size is checked again
    // after.
    if (!fits(reader.size()))
        return {};
    const QImage image = reader.read();
    return fits(image.size()) ? image : QImage();
}

// The device-independent bitmap with the file header that makes it a BMP file; empty when its
// header is not one.
QByteArray dibAsBmpFile(const QByteArray& dib)
{
    // A header shorter than 40 bytes is refused, and so is one claiming more bytes than the data
    // holds.
    if (dib.size() < 40)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(dib.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes);
    if (headerSize < 40 || headerSize > quint32(dib.size()))
        return {};
    const quint16 bitCount = qFromLittleEndian<quint16>(bytes + 14);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 16);
    quint32 colorsUsed = qFromLittleEndian<quint32>(bytes + 32);
    // A palette count of 0 at 8 bits or fewer means a full palette: 8 bits give 256 entries, 4
    // bits give 16.
    if (colorsUsed == 0 && bitCount <= 8)
        colorsUsed = 1u << bitCount;
    if (colorsUsed > 256)
        return {};
    // With a 40-byte header and compression 3, another 12 bytes sit between the header and the
    // palette.
    quint32 masks = (headerSize == 40 && compression == 3) ? 12 : 0;
    // Pixel offset in the BMP file. For an 8-bit picture with a 40-byte header and a full palette
    // it is 14 + 40 + 0 + 256 * 4 = 1078; for 24 bits with no palette it is 54.
    const quint32 offset = 14 + headerSize + masks + colorsUsed * 4;
    QByteArray file("BM");
    file.resize(14);
    // The file size counts the 14-byte file header plus the whole bitmap.
    qToLittleEndian<quint32>(quint32(14 + dib.size()), file.data() + 2);
    qToLittleEndian<quint32>(0, file.data() + 6);
    qToLittleEndian<quint32>(offset, file.data() + 10);
    file += dib;
    return file;
}

// A single-use parser that only references the bytes, so the array passed in must outlive it. run
// is called once, and the public tables are read after it.
class Parser
{
public:
    explicit Parser(const QByteArray& rtf)
        : m_data(rtf)
    {
    }

    // Leading whitespace is skipped, then the file must begin with {\rtf. The loop stops at the
    // brace that closes the outermost group.
    QList<Paragraph> run()
    {
        qsizetype start = 0;
        while (start < m_data.size() && isSpace(m_data[start]))
            ++start;
        if (!m_data.mid(start, 5).startsWith("{\\rtf"))
            fail(QStringLiteral("The file is not an RTF document."));
        m_pos = start;
        // The first paragraph exists before any text, so append always has a target.
        m_paragraphs.append(Paragraph{});
        while (m_pos < m_data.size()) {
            const char c = m_data[m_pos++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
                if (m_groups.isEmpty())
                    break;
            } else if (c == '\\') {
                readControl();
            } else if (c == '\r' || c == '\n') {
                // Bare line breaks only lay out the file. A paragraph needs \par, or a backslash
                // before the break.
                continue;
            } else {
                if (m_groups.isEmpty())
                    fail(QStringLiteral("The file has text outside its braces."));
                byte(uchar(c));
            }
        }
        if (!m_groups.isEmpty())
            fail(QStringLiteral("The file ends before all its groups are closed."));
        // Old writers pad the file with NULs or an end-of-file mark; anything else is damage.
        for (; m_pos < m_data.size(); ++m_pos) {
            if (!isSpace(m_data[m_pos]) && m_data[m_pos] != '\x1a')
                fail(QStringLiteral("The file goes on after its end."));
        }
        flushBytes();
        return m_paragraphs;
    }

private:
    [[noreturn]] static void fail(const QString& reason) { throw Failure{reason}; }
    static bool isSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\0'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    Group& top() { return m_groups.last(); }

    void openGroup()
    {
        if (m_groups.size() >= kMaxDepth)
            fail(QStringLiteral("The file's groups are nested too deeply."));
        flushBytes();
        m_skipFallback = 0;
        m_ignorable = false;
        // The new group starts as a copy of the enclosing one; the first group starts from
        // defaults.
        Group group = m_groups.isEmpty() ? Group{} : top();
        group.ownsPicture = false;
        m_groups.append(group);
    }

    // Buffered text is flushed with the closing group's format before the group is popped. Closing
    // the outermost group also records the last paragraph's alignment and mark.
    void closeGroup()
    {
        if (m_groups.isEmpty())
            fail(QStringLiteral("The file has a closing brace too many."));
        flushBytes();
        if (m_groups.size() == 1)
            endParagraph(m_paragraphs.last());
        m_skipFallback = 0;
        const Group closed = m_groups.takeLast();
        // A picture opened in the document's own group ends with the document, into its text.
        if (closed.ownsPicture)
            finishPicture(closed.chars, m_groups.isEmpty() || top().destination == Destination::Text);
        // A font name not ended by ';' is stored when the font-table group closes.
        if (closed.destination == Destination::FontTable && !m_fontBytes.isEmpty())
            commitFont();
    }

    // After the backslash, a non-letter is a control symbol. Letters form a control word with an
    // optional signed number, and one space after it is a delimiter that is consumed. For example,
    // \fs28 gives the word fs and the value 28.
    void readControl()
    {
        if (m_pos >= m_data.size())
            fail(QStringLiteral("The file ends inside a control word."));
        const char c = m_data[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            readSymbol(c);
            return;
        }
        const qsizetype wordStart = m_pos;
        while (m_pos < m_data.size() && isLetter(m_data[m_pos]))
            ++m_pos;
        if (m_pos - wordStart > kMaxWordLength)
            fail(QStringLiteral("The file has a control word that is too long."));
        const QByteArray word = m_data.mid(wordStart, m_pos - wordStart);
        std::optional<int> value;
        if (m_pos < m_data.size() && (m_data[m_pos] == '-' || isDigit(m_data[m_pos]))) {
            const bool negative = m_data[m_pos] == '-';
            if (negative)
                ++m_pos;
            const qsizetype digitsStart = m_pos;
            qint64 number = 0;
            while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
                if (m_pos - digitsStart >= kMaxDigits)
                    fail(QStringLiteral("The file has a number that is too large."));
                number = number * 10 + (m_data[m_pos] - '0');
                ++m_pos;
            }
            if (number > std::numeric_limits<int>::max())
                fail(QStringLiteral("The file has a number that is too large."));
            value = negative ? -int(number) : int(number);
        }
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos;
        // \bin is handled before the destination checks, so its raw bytes are stepped over even in
        // skipped groups and are never read as braces or backslashes.
        if (word == "bin") {
            readBinary(value.value_or(0));
            return;
        }
        if (m_groups.isEmpty())
            fail(QStringLiteral("The file has a control word outside its braces."));
        if (top().destination == Destination::Skip)
            return;
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        controlWord(word, value);
    }

    // \'hh yields one byte and is taken in every destination; byte then sorts it. Other symbols
    // are ignored in skipped groups.
    void readSymbol(char c)
    {
        if (c == '\'') {
            if (m_pos + 2 > m_data.size())
                fail(QStringLiteral("The file ends inside a character code."));
            bool ok = false;
            const int code = m_data.mid(m_pos, 2).toInt(&ok, 16);
            if (!ok || !std::isxdigit(uchar(m_data[m_pos])) || !std::isxdigit(uchar(m_data[m_pos + 1])))
                fail(QStringLiteral("The file has a broken character code."));
            m_pos += 2;
            if (m_groups.isEmpty())
                fail(QStringLiteral("The file has text outside its braces."));
            byte(uchar(code));
            return;
        }
        if (m_groups.isEmpty())
            fail(QStringLiteral("The file has a control symbol outside its braces."));
        if (top().destination == Destination::Skip)
            return;
        // \* marks the next control word as optional: if it is not understood where it appears,
        // its group is skipped.
        if (c == '*') {
            m_ignorable = true;
            return;
        }
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(uchar(c));
            break;
        case '~': text(QChar(QChar::Nbsp)); break;
        case '_': text(QChar(0x2011)); break;
        case '\r':
        // A backslash before a line break ends a paragraph, like \par.
        case '\n': paragraph(); break;
        default: break; // \- optional hyphen, \| \: and the like
        }
    }

    void readBinary(int count)
    {
        // The count must not be negative or reach past the data. The bytes are kept only in a
        // picture destination.
        if (count < 0 || count > m_data.size() - m_pos)
            fail(QStringLiteral("The file's binary data runs past its end."));
        if (!m_groups.isEmpty() && top().destination == Destination::Picture)
            m_picture.data += m_data.mid(m_pos, count);
        m_pos += count;
    }

    void setDestination(Destination destination)
    {
        flushBytes();
        top().destination = destination;
    }

    void controlWord(const QByteArray& word, std::optional<int> value)
    {
        const bool ignorable = m_ignorable;
        m_ignorable = false;
        // A word without a number means 1, so \b turns bold on and \b0 turns it off.
        const int v = value.value_or(1);
        Group& group = top();

        if (group.destination == Destination::Picture) {
            // An optional word inside a picture turns the rest of that group into skipped content.
            if (ignorable)
                setDestination(Destination::Skip);
            else
                pictureWord(word, v);
            return;
        }
        // Colour components are clamped to 0-255. byte commits the entry at each ';'.
        if (group.destination == Destination::ColorTable) {
            if (word == "red")
                m_color.setRed(std::clamp(v, 0, 255));
            else if (word == "green")
                m_color.setGreen(std::clamp(v, 0, 255));
            else if (word == "blue")
                m_color.setBlue(std::clamp(v, 0, 255));
            return;
        }
        if (group.destination == Destination::FontTable) {
            // \f begins a new font entry, first storing the name of an entry whose ';' was
            // missing. The code page is reset until \fcharset or \cpg sets it.
            if (word == "f") {
                if (!m_fontBytes.isEmpty())
                    commitFont();
                m_fontId = v;
                m_fontCodePage = 0;
            } else if (word == "fcharset") {
                m_fontCodePage = codePageForCharset(v);
            } else if (word == "cpg") {
                m_fontCodePage = v;
            } else if (ignorable) {
                setDestination(Destination::Skip);
            }
            return;
        }

        static const QHash<QByteArray, char16_t> characters = {
            {"tab", u'\t'}, {"cell", u'\t'}, {"nestcell", u'\t'}, {"line", QChar::LineSeparator},
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D}, {"zwnj", 0x200C},
        };
        static const QSet<QByteArray> skipped = {
            "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
            "footerr", "footerf", "footnote", "annotation", "nonshppict", "fldinst", "pn", "xe", "tc",
            "txe", "rxe", "template", "themedata", "colorschememapping", "datastore", "latentstyles",
            "listtable", "listoverridetable", "rsidtbl", "generator", "revtbl", "filetbl", "userprops",
            "docvar", "xmlnstbl", "mmathPr", "pgdsctbl", "objdata", "bkmkstart", "bkmkend", "atnid",
            "atnauthor", "comment", "private", "shpinst",
        };

        if (word == "fonttbl") {
            setDestination(Destination::FontTable);
            return;
        }
        if (word == "colortbl") {
            setDestination(Destination::ColorTable);
            m_color = QColor(0, 0, 0);
            return;
        }
        if (word == "pict") {
            setDestination(Destination::Picture);
            group.ownsPicture = true;
            m_picture = Picture{};
            return;
        }
        // shppict's contents are read normally, so a \pict inside it is kept. nonshppict is in the
        // skipped set.
        if (word == "shppict")
            return;
        if (skipped.contains(word)) {
            setDestination(Destination::Skip);
            return;
        }
        if (const auto it = characters.find(word); it != characters.end()) {
            text(QChar(it.value()));
            return;
        }
        if (word == "par" || word == "sect" || word == "row" || word == "nestrow") {
            paragraph();
        } else if (word == "page") {
            pageBreak();
        } else if (word == "u") {
            text(QChar(char16_t(v < 0 ? v + 65536 : v)));
            m_skipFallback = group.unicodeSkip;
        } else if (word == "uc") {
            group.unicodeSkip = std::clamp(v, 0, 16);
        } else if (word == "plain") {
            // \plain resets character formatting but sets the document's default font rather than
            // -1.
            flushBytes();
            group.chars = CharState{};
            group.chars.font = m_defaultFont;
        } else if (word == "b") {
            setChars([&](CharState& s) { s.bold = v != 0; });
        } else if (word == "i") {
            setChars([&](CharState& s) { s.italic = v != 0; });
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "uldash" || word == "uldashd"
                   || word == "uldashdd" || word == "ulth" || word == "ulw" || word == "ulwave") {
            setChars([&](CharState& s) { s.underline = v != 0; });
        } else if (word == "ulnone") {
            setChars([&](CharState& s) { s.underline = false; });
        } else if (word == "v") {
            setChars([&](CharState& s) { s.hidden = v != 0; });
        } else if (word == "f") {
            setChars([&](CharState& s) { s.font = v; });
        } else if (word == "fs") {
            // \fs with no number gives 24, not 1. The size is clamped to 2-3276 half points, which
            // is 1-1638 points.
            setChars([&](CharState& s) { s.halfPoints = std::clamp(value.value_or(24), 2, 3276); });
        } else if (word == "cf") {
            // A negative colour index falls to 0, the default colour.
            setChars([&](CharState& s) { s.color = std::max(0, v); });
        } else if (word == "pard") {
            group.para = ParaState{};
        } else if (word == "ql") {
            group.para.alignment = Qt::AlignLeft;
        } else if (word == "qc") {
            group.para.alignment = Qt::AlignHCenter;
        } else if (word == "qr") {
            group.para.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            group.para.alignment = Qt::AlignJustify;
        } else if (word == "pagebb") {
            group.para.pageBreakBefore = v != 0;
        } else if (word == "deff") {
            m_defaultFont = v;
        } else if (word == "ansicpg") {
            // Bytes already buffered are decoded with the old code page before it changes.
            flushBytes();
            m_codePage = v;
        } else if (word == "mac") {
            m_codePage = 10000;
        } else if (word == "pc") {
            m_codePage = 437;
        } else if (word == "pca") {
            m_codePage = 850;
        } else if (ignorable) {
            // An unknown word after \* skips its group; other unknown words are ignored.
            setDestination(Destination::Skip);
        }
    }

    // Flushes first, so text read so far keeps the format it was written in.
    template <typename Change>
    void setChars(Change change)
    {
        flushBytes();
        change(top().chars);
    }

    // Only PNG, JPEG and device-independent bitmaps are decoded. The metafile and other kinds
    // listed reset the kind to None, so their data is dropped.
    void pictureWord(const QByteArray& word, int v)
    {
        if (word == "pngblip")
            m_picture.kind = PictureKind::Png;
        else if (word == "jpegblip")
            m_picture.kind = PictureKind::Jpeg;
        else if (word == "dibitmap")
            m_picture.kind = PictureKind::Dib;
        else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "wbitmap"
                 || word == "pmmetafile")
            m_picture.kind = PictureKind::None;
        else if (word == "picw")
            m_picture.width = v;
        else if (word == "pich")
            m_picture.height = v;
        else if (word == "picwgoal")
            m_picture.goalWidth = v;
        else if (word == "pichgoal")
            m_picture.goalHeight = v;
        else if (word == "picscalex")
            m_picture.scaleX = v;
        else if (word == "picscaley")
            m_picture.scaleY = v;
    }

    // Hex digits are paired into bytes, high nibble first: '8' then '9' gives 0x89. Spaces, line
    // breaks and other characters between them are ignored.
    void pictureByte(uchar c)
    {
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else
            return;
        if (m_picture.pendingNibble < 0) {
            m_picture.pendingNibble = nibble;
        } else {
            m_picture.data += char(m_picture.pendingNibble << 4 | nibble);
            m_picture.pendingNibble = -1;
        }
    }

    // The shown size starts at the image's pixels. It is replaced by the goal size in twips when
    // both goals are set, then scaled by the percentages. For example, a 200x100 image with
    // picwgoal 1500 and pichgoal 750 becomes 100x50, and picscalex 200 makes it 200x50. Each side
    // is then clamped to 1-4000.
    void finishPicture(const CharState& chars, bool intoText)
    {
        QImage image;
        switch (m_picture.kind) {
        case PictureKind::Png: image = decodePicture(m_picture.data, "PNG"); break;
        case PictureKind::Jpeg: image = decodePicture(m_picture.data, "JPEG"); break;
        case PictureKind::Dib: image = decodePicture(dibAsBmpFile(m_picture.data), "BMP"); break;
        case PictureKind::None: break;
        }
        // The data is cleared even when the picture is not kept.
        m_picture.data.clear();
        if (image.isNull() || !intoText)
            return;
        QSizeF size = image.size();
        if (m_picture.goalWidth > 0 && m_picture.goalHeight > 0)
            size = QSizeF(m_picture.goalWidth / kTwipsPerPixel, m_picture.goalHeight / kTwipsPerPixel);
        if (m_picture.scaleX > 0 && m_picture.scaleY > 0)
            size = QSizeF(size.width() * m_picture.scaleX / 100.0, size.height() * m_picture.scaleY / 100.0);
        size = QSizeF(std::clamp(size.width(), 1.0, kMaxPictureSide), std::clamp(size.height(), 1.0, kMaxPictureSide));
        m_paragraphs.last().runs.append(Run{QString(), chars, image, size});
    }

    // Sorts one byte by destination: picture hex, colour entries ended by ';', font names ended by
    // ';', or text.
    void byte(uchar c)
    {
        m_ignorable = false;
        Group& group = top();
        switch (group.destination) {
        case Destination::Skip:
            return;
        case Destination::Picture:
            pictureByte(c);
            return;
        case Destination::ColorTable:
            if (c == ';') {
                m_colors.append(m_color);
                m_color = QColor(0, 0, 0);
            }
            return;
        case Destination::FontTable:
            if (c == ';')
                commitFont();
            else
                m_fontBytes += char(c);
            return;
        case Destination::Text:
            break;
        }
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        // A literal tab is kept as a tab character. Other bytes below 0x20 are dropped, and
        // everything else waits in m_bytes to be decoded together.
        if (c == '\t') {
            text(QChar(u'\t'));
            return;
        }
        if (c < 0x20)
            return;
        m_bytes += char(c);
    }

    // Decodes the collected name in the font's code page and trims it. An empty name is not
    // stored, and a repeated font number replaces the earlier entry.
    void commitFont()
    {
        const QString name = decode(m_fontBytes, m_fontCodePage).trimmed();
        m_fontBytes.clear();
        if (!name.isEmpty())
            m_fonts.insert(m_fontId, Font{name, m_fontCodePage});
    }

    // A code page of 0 means the document's. Pages 1252 and 0 go to TextFile::decode, as does any
    // page Qt has no decoder for. Other pages use windows-N, except 10000 (macintosh) and the
    // listed cpN names.
    QString decode(const QByteArray& bytes, int codePage) const
    {
        const int page = codePage ? codePage : m_codePage;
        if (page == 1252 || page == 0)
            return TextFile::decode(bytes);
        QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(page)).constData());
        if (page == 10000)
            decoder = QStringDecoder("macintosh");
        else if (page == 437 || page == 850 || page == 932 || page == 936 || page == 949 || page == 950)
            decoder = QStringDecoder(QByteArray("cp" + QByteArray::number(page)).constData());
        if (!decoder.isValid())
            return TextFile::decode(bytes);
        return decoder.decode(bytes);
    }

    // Decodes the buffered bytes in the code page of the current group's font, using the default
    // font when the group's font is -1. The result is appended with the current character state.
    // The buffer is copied and cleared before append.
    void flushBytes()
    {
        if (m_bytes.isEmpty() || m_groups.isEmpty())
            return;
        const CharState& chars = top().chars;
        const auto font = m_fonts.constFind(chars.font < 0 ? m_defaultFont : chars.font);
        const int codePage = font != m_fonts.constEnd() ? font->codePage : 0;
        const QByteArray bytes = m_bytes;
        m_bytes.clear();
        append(decode(bytes, codePage));
    }

    void text(QChar c)
    {
        flushBytes();
        append(QString(c));
    }

    // Hidden text and text outside a text destination are dropped. Text whose state equals the
    // last text run's extends that run, so a format word that changes nothing does not split runs.
    void append(const QString& text)
    {
        const CharState& chars = top().chars;
        if (chars.hidden || top().destination != Destination::Text)
            return;
        QList<Run>& runs = m_paragraphs.last().runs;
        if (!runs.isEmpty() && runs.last().picture.isNull() && runs.last().chars == chars)
            runs.last().text += text;
        else
            runs.append(Run{text, chars, {}, {}});
    }

    // Alignment and mark come from the group active at the paragraph's end. A page break set
    // earlier by \page is kept by or-ing.
    void endParagraph(Paragraph& current)
    {
        current.para.alignment = top().para.alignment;
        current.para.pageBreakBefore = current.para.pageBreakBefore || top().para.pageBreakBefore;
        current.mark = top().chars;
    }

    void paragraph()
    {
        flushBytes();
        endParagraph(m_paragraphs.last());
        m_paragraphs.append(Paragraph{});
    }

    // Starts a new paragraph only when the current one has runs, so \page at the start of an empty
    // paragraph just marks it to break before.
    void pageBreak()
    {
        flushBytes();
        if (!m_paragraphs.last().runs.isEmpty())
            paragraph();
        m_paragraphs.last().para.pageBreakBefore = true;
    }

public:
    // Read after run by charFormat. m_colors still holds the table's first entry until read
    // removes it.
    QHash<int, Font> m_fonts;
    QList<QColor> m_colors;
    int m_defaultFont = 0;

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
    QList<Group> m_groups;
    QList<Paragraph> m_paragraphs;
    QByteArray m_bytes;
    // The document's code page until \ansicpg, \mac, \pc or \pca changes it.
    int m_codePage = 1252;
    int m_skipFallback = 0;
    bool m_ignorable = false;
    Picture m_picture;
    QColor m_color;
    int m_fontId = 0;
    int m_fontCodePage = 0;
    QByteArray m_fontBytes;
};

// A font index of -1 uses the default font, and an unknown index or empty name falls back to the
// document's default family. The point size is half the half points: 24 gives 12 points.
QTextCharFormat charFormat(const CharState& state, const Parser& parser, const QTextDocument& document)
{
    QTextCharFormat format;
    const auto font = parser.m_fonts.constFind(state.font < 0 ? parser.m_defaultFont : state.font);
    format.setFontFamilies({font != parser.m_fonts.constEnd() && !font->name.isEmpty() ? font->name
                                                                                         : document.defaultFont().family()});
    format.setFontPointSize(state.halfPoints / 2.0);
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    // Entry 0 of the colour table, and any entry it does not have, is the default colour.
    if (state.color > 0 && state.color <= parser.m_colors.size())
        format.setForeground(parser.m_colors[state.color - 1]);
    return format;
}

// Keeps valid surrogate pairs and replaces lone surrogates, U+FFFC, U+2029 and NUL with U+FFFD.
// QTextDocument treats U+FFFC as an object placeholder and U+2029 as a block break.
QString sanitized(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || c == QChar::ObjectReplacementCharacter || c == QChar::ParagraphSeparator
            || c.unicode() == 0)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

// The document is touched only after the whole file parses. On failure it keeps its content, and
// *error, when given, gets the reason.
bool read(const QByteArray& rtf, QTextDocument& document, QString* error)
{
    Parser parser(rtf);
    QList<Paragraph> paragraphs;
    try {
        paragraphs = parser.run();
    } catch (const Failure& failure) {
        if (error)
            *error = failure.reason;
        return false;
    }

    // The color table's first entry stands for the default colour.
    if (!parser.m_colors.isEmpty())
        parser.m_colors.removeFirst();

    // Undo is off while the document is rebuilt, so the load is not an undoable edit; the earlier
    // setting is restored afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const Paragraph& paragraph : std::as_const(paragraphs)) {
        QTextBlockFormat blockFormat;
        blockFormat.setAlignment(paragraph.para.alignment);
        if (paragraph.para.pageBreakBefore)
            blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        const QTextCharFormat mark = charFormat(paragraph.mark, parser, document);
        // The cleared document already has one block, which takes the first paragraph's formats;
        // every later paragraph inserts a block.
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(mark);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, mark);
        }
        for (const Run& run : paragraph.runs) {
            const QTextCharFormat format = charFormat(run.chars, parser, document);
            if (!run.picture.isNull()) {
                // The picture takes the run's character format, and DocumentPictures::insert gets
                // the size worked out in finishPicture.
                cursor.setCharFormat(format);
                DocumentPictures::insert(cursor, run.picture, run.size);
            } else {
                cursor.insertText(sanitized(run.text), format);
            }
        }
    }
    document.setUndoRedoEnabled(undo);
    return true;
}

} // namespace RtfReader
