/*
 * Turns a QTextDocument into one RTF byte string in two passes. collectTables first walks every
 * block and fragment to build the font and colour tables. run then writes the header with those
 * tables and walks the blocks again, writing each paragraph's alignment, each fragment's character
 * formatting, and its text or pictures. Formatting is written only where it differs from the last
 * state written, held in m_state and m_alignment. m_delimit records whether the output ends in a
 * control word that needs a space before literal text, so every writer of output keeps it up to
 * date.
 */
#include "platform/richtext/RtfWriter.h"

#include "platform/Fonts.h"
#include "platform/files/TextFile.h"
#include "platform/richtext/DocumentPictures.h"

#include <QBuffer>
#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <cmath>

namespace RtfWriter {

namespace {

// Twips per pixel of a picture's display size (pictures are shown at 96 pixels an inch).
constexpr double kTwipsPerPixel = 15.0;

// The character formatting last written out. -1 in every field matches no real value, so the first
// call of writeCharState writes all of them.
struct CharState
{
    int font = -1;
    int halfPoints = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    int color = -1;
};

class Writer
{
public:
    explicit Writer(const QTextDocument& document)
        : m_document(document)
    {
    }

    QByteArray run()
    {
        collectTables();
        // Leaves room for about two bytes per character plus the header, so most text needs no
        // regrowth; a picture's hex can still go past it.
        m_out.reserve(m_document.characterCount() * 2 + 1024);
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            appendText(m_fonts[i]);
            m_out += ";}";
        }
        // The colour table opens with an empty entry, so colour i of m_colors is \cf(i+1) and \cf0
        // means the reader's default colour.
        m_out += "}\r\n{\\colortbl;";
        for (const QColor& color : m_colors) {
            m_out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
                + "\\blue" + QByteArray::number(color.blue()) + ';';
        }
        m_out += "}\r\n\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720\\viewkind4\r\n\\pard\\plain";
        // \plain ends in a control word, so the first literal character needs a space before it.
        m_delimit = true;

        bool first = true;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (!first) {
                // \par carries its own trailing space, so the next text needs no delimiter; \page
                // and any formatting words come after it.
                m_out += "\r\n\\par ";
                m_delimit = false;
                if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                    word("\\page");
            }
            writeAlignment(block.blockFormat());
            first = false;
            // A block of length 1 holds only its paragraph separator and has no fragment. Its own
            // character format is written so that an empty line keeps its font and size.
            if (block.length() <= 1)
                writeCharState(block.charFormat());
            for (auto it = block.begin(); !it.atEnd(); ++it)
                writeFragment(it.fragment());
        }
        m_out += "}\r\n";
        return m_out;
    }

private:
    QFont fontOf(const QTextCharFormat& format) const
    {
        // Properties the format leaves unset come from the document's default font, so every
        // format resolves to a full family and size.
        return format.font().resolve(m_document.defaultFont());
    }

    static bool hasColor(const QTextCharFormat& format)
    {
        // A format with no foreground brush uses the reader's default colour (\cf0) and adds
        // nothing to the colour table.
        return format.foreground().style() != Qt::NoBrush;
    }

    void collectTables()
    {
        auto note = [this](const QTextCharFormat& format) {
            const QString family = fontOf(format).family();
            if (!m_fonts.contains(family))
                m_fonts.append(family);
            if (hasColor(format)) {
                const QColor color = format.foreground().color();
                if (!m_colors.contains(color))
                    m_colors.append(color);
            }
        };
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            note(block.charFormat());
            for (auto it = block.begin(); !it.atEnd(); ++it)
                note(it.fragment().charFormat());
        }
    }

    // INT_MIN marks a word with no number. Any other value, negative included, follows the word
    // directly, e.g. \cf3.
    void word(const char* controlWord, int value = INT_MIN)
    {
        m_out += controlWord;
        if (value != INT_MIN)
            m_out += QByteArray::number(value);
        m_delimit = true;
    }

    void writeAlignment(const QTextBlockFormat& format)
    {
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        int alignment = 0;
        // Centre is tested first, then right or trailing, then justify; anything else, left
        // included, stays 0.
        if (horizontal & Qt::AlignHCenter)
            alignment = 1;
        else if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
            alignment = 2;
        else if (horizontal & Qt::AlignJustify)
            alignment = 3;
        // m_alignment starts at 0, which matches the \ql default after \pard, so left-aligned
        // paragraphs write nothing.
        if (alignment == m_alignment)
            return;
        static const char* const words[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        word(words[alignment]);
        m_alignment = alignment;
    }

    void writeCharState(const QTextCharFormat& format)
    {
        const QFont font = fontOf(format);
        CharState state;
        // collectTables noted the family of every format that reaches here, so indexOf finds it.
        state.font = int(m_fonts.indexOf(font.family()));
        // Nothing smaller than 1 point: a reader takes a smaller size for none, or draws it unreadable.
        state.halfPoints = std::max(2, int(std::lround(Fonts::pointSize(font) * 2)));
        state.bold = font.bold() ? 1 : 0;
        state.italic = font.italic() ? 1 : 0;
        state.underline = font.underline() ? 1 : 0;
        // The index gets 1 added because entry 0 of \colortbl is the empty one; 0 means the text
        // has no colour of its own.
        state.color = hasColor(format) ? int(m_colors.indexOf(format.foreground().color())) + 1 : 0;

        // Only the properties that changed are written: after 10-point bold text, 10-point plain
        // text writes only \b0.
        if (state.font != m_state.font)
            word("\\f", state.font);
        if (state.halfPoints != m_state.halfPoints)
            word("\\fs", state.halfPoints);
        if (state.bold != m_state.bold)
            word(state.bold ? "\\b" : "\\b0");
        if (state.italic != m_state.italic)
            word(state.italic ? "\\i" : "\\i0");
        if (state.underline != m_state.underline)
            word(state.underline ? "\\ul" : "\\ulnone");
        if (state.color != m_state.color)
            word("\\cf", state.color);
        m_state = state;
    }

    void writeFragment(const QTextFragment& fragment)
    {
        const QTextCharFormat format = fragment.charFormat();
        writeCharState(format);
        // An image fragment holds one object replacement character per picture in the same format,
        // so its length is the number of pictures to write.
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            for (int i = 0; i < fragment.length(); ++i)
                writePicture(image);
            return;
        }
        appendText(fragment.text());
    }

    void writePicture(const QTextImageFormat& format)
    {
        const QImage picture = DocumentPictures::picture(m_document, format);
        // A picture that cannot be found or encoded is left out with no placeholder, though its
        // formatting words are already written.
        if (picture.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG", 60))
            return;
        const QSizeF size = DocumentPictures::displaySize(m_document, format);
        // \picw and \pich give the size in pixels, while the goal sizes give the shown size in
        // twips. For example, a picture 200 display pixels wide is \picwgoal3000.
        m_out += "{\\pict\\pngblip\\picw" + QByteArray::number(picture.width()) + "\\pich"
            + QByteArray::number(picture.height()) + "\\picwgoal"
            + QByteArray::number(qRound(size.width() * kTwipsPerPixel)) + "\\pichgoal"
            + QByteArray::number(qRound(size.height() * kTwipsPerPixel));
        static const char digits[] = "0123456789abcdef";
        // The PNG is written as lowercase hex, 64 bytes (128 digits) to a line, and each line
        // starts with CRLF, which RTF readers ignore.
        const int lineBytes = 64;
        QByteArray hex;
        hex.reserve(png.size() * 2 + png.size() / lineBytes * 2 + 2);
        for (qsizetype i = 0; i < png.size(); ++i) {
            if (i % lineBytes == 0)
                hex += "\r\n";
            const auto byte = static_cast<unsigned char>(png[i]);
            hex += digits[byte >> 4];
            hex += digits[byte & 0xF];
        }
        m_out += hex;
        m_out += '}';
        // The closing brace ends the group, so text that follows needs no space.
        m_delimit = false;
    }

    void appendText(const QString& text)
    {
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            // Tabs and line separators become control words that carry their own trailing space.
            if (u == '\t') {
                m_out += "\\tab ";
                m_delimit = false;
                continue;
            }
            if (u == QChar::LineSeparator) {
                m_out += "\\line ";
                m_delimit = false;
                continue;
            }
            // Object replacement characters stand for pictures, which writePicture writes; other
            // control characters have no RTF form here and are dropped.
            if (u == QChar::ObjectReplacementCharacter || u < 0x20)
                continue;
            if (u < 0x80) {
                // A space ends the preceding control word; without it, "\b" followed by "old"
                // would read as the word \bold.
                if (m_delimit) {
                    m_out += ' ';
                    m_delimit = false;
                }
                // Backslash and braces are RTF syntax, so each is escaped with a backslash.
                if (u == '\\' || u == '{' || u == '}')
                    m_out += '\\';
                m_out += char(u);
                continue;
            }
            const QString single(ch);
            // A character that TextFile can represent is written as \'hh of the single byte
            // TextFile::encode gives.
            if (TextFile::representable(single)) {
                static const char digits[] = "0123456789abcdef";
                const auto byte = static_cast<unsigned char>(TextFile::encode(single).at(0));
                m_out += "\\'";
                m_out += digits[byte >> 4];
                m_out += digits[byte & 0xF];
                m_delimit = false;
                continue;
            }
            m_out += "\\u" + QByteArray::number(int(static_cast<qint16>(u))) + '?';
            m_delimit = false;
        }
    }

    const QTextDocument& m_document;
    QByteArray m_out;
    QStringList m_fonts;
    QList<QColor> m_colors;
    CharState m_state;
    int m_alignment = 0;
    bool m_delimit = false;
};

} // namespace

QByteArray write(const QTextDocument& document)
{
    return Writer(document).run();
}

} // namespace RtfWriter
