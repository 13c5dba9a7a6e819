/*
 * Maps an activity code to its description: a paragraph of text, a number, an optional picture
 * file and, for the two folded-card activities, the height of the picture's smallest caption
 * letters. Unknown codes get a default-constructed description. Example words inside the text are
 * wrapped in quotation marks by quoted().
 */
#include "setup/ActivityDescription.h"

#include "state/Activity.h"

namespace {

// The smallest letters of the folding pictures' captions (data/pictures/*directions.svg, Andika at
// 16 pixels) stand this many pixels high, as their capitals do.
constexpr double FoldingCaptionHeight = 11.6;

// The example words stand between quotation marks.
QString quoted(const char* text)
{
    // Latin-1 suffices for the ASCII example words. The result is the text with a double quote on
    // each side, so HELLO becomes "HELLO".
    return QLatin1Char('"') + QString::fromLatin1(text) + QLatin1Char('"');
}

} // namespace

ActivityDescription describeActivity(int activityCode)
{
    // Each case returns a brace-initialised ActivityDescription, and the members left out take
    // their defaults.
    switch (activityCode) {
    // Flash cards and the Concentration game are the only activities given FoldingCaptionHeight,
    // matching their folding-direction pictures.
    case Activity::FlashCards:
        return {QStringLiteral("This program can create sets of flash cards with the vocabulary list that you choose. Below you will see directions for cutting and folding the paper after they have been printed to complete assembly of the cards. It is recommended that you laminate the cards once they have been generated so they will be more durable."),
                22, QStringLiteral("flashdirections.jpg"), FoldingCaptionHeight};
    // Shares the folding caption height with flash cards; its picture differs, and its second
    // value is 18 instead of 22.
    case Activity::ConcentrationGame:
        return {QStringLiteral("Concentration Game: Below you will see directions for assembling the cards. It is recommended that you laminate the cards once they have been generated so they will be more durable. To play, students arrange the set of cards in front of them, face down. They should turn the cards over two at a time. If they uncover a word that matches a definition, they can keep those cards and remove them from play. If they do not match, the student places them back in the same position, face down, and they next student takes their turn. Once all of the cards have been collected, the player with the most cards wins."),
                18, QStringLiteral("condirections.jpg"), FoldingCaptionHeight};
    // No picture: {} leaves the file name empty, and the caption height takes its member default.
    case Activity::BulletinBoardSigns:
        return {QStringLiteral("This program can create a set of attractive bulletin board signs with your vocabulary words and definitions on them. You will be able to decorate these with the fonts and colors of your choosing. Once complete, you may wish to have the students decorate the signs with appropriate art before hanging them up in your classroom."),
                30, {}};
    // Text only, like most of the activities that follow.
    case Activity::Cloze:
        return {QStringLiteral("CLOZE activities involve filling in blanks that are deleted in a pattern. The idea is that students are able to comprehend information better if allowed to fill in the gaps. While this is technically a reading strategy, the same can be applied to learning vocabulary. Students will be given the vocabulary words with a pattern of missing letters. Their task is simply to fill in the missing letters."),
                26, {}};
    case Activity::BingoCards:
        return {QStringLiteral("Vocabulary Bingo is a teacher-led classroom game. Each student is given a BINGO card with vocabulary words on it and the teacher is given a call sheet with the definitions on it. The teacher will randomly call definitions from the call sheet and students will try to find the word that matches that definition on their card. If they find it, they can cover it up (with either a scap of paper, a bean, a penny, or whatever the teacher wishes to use...). When a student has covered five squares in a row, either horizontally, diagnally, or vertically, they they win! Teachers may wish to laminate the cards if they are going to be used for multiple classes. Also, be aware that a sheet will be printed for every student, so you will need plenty of paper in the printer when the time comes."),
                20, {}};
    // The text is built from three pieces so that the example word goes through quoted(). The
    // joined string reads: with the word "HELLO". You can choose...
    case Activity::BlackOut:
        return {QStringLiteral("In a Blackout Worksheet, your students will be given a string of letters which has their vocabulary word hidden somewhere inside it. Their task is to black out (with a pen or pencil) the unneeded letters until just their vocabulary word remains. For example, they might me given JHYTELLCQO. By blacking out the J,Y,T,C, and Q, they are left with the word ")
                    + quoted("HELLO")
                    + QStringLiteral(". You can choose to give them the definition as a clue or, for a greater challenge, have them solve each line without the definition."),
                20, {}};
    // quoted() wraps the phrase Hidden Picture inside the sentence in the same way.
    case Activity::ColorIn:
        return {QStringLiteral("In a Vocabulary Color-In Worksheet, students are given a ") + quoted("Hidden Picture")
                    + QStringLiteral(" made up of shapes with vocabulary words. They will be given a definition and a color. They are to find the word in the picture that matches the definition and color in that shape with the specified color. When they are done, the hidden picture will be revealed."),
                26, {}};
    // Has a picture but no caption height, so that member takes its default.
    case Activity::Handwriting:
        return {QStringLiteral("This will print out a handwriting practice page, including the words you select and elementary-style writing blanks for the students to fill. Ideal for practicing print or cursive. (Tracing letters are available for printing.)"),
                20, QStringLiteral("hwpreview.jpg")};
    case Activity::DictionaryHunt:
        return {QStringLiteral("Dictionary Hunt is a unique way to introduce to students a list of vocabulary words that they have never seen before. The worksheet will have the definition of the word and some of the letters in the word as a clue. Students will use these to try to find the word in the dictionary. Once found, they should complete the word by filling in the missing letters. A great individual or group activity!"),
                26, {}};
    // Shares its second value, 26, with Cloze, ColorIn and DictionaryHunt.
    case Activity::SpellingQuiz:
        return {QStringLiteral("This program will generate a multiple choice spelling quiz using the words you provide. The worksheet will offer the correct spelling as well as three incorrect spellings as answer choices. The incorrect spellings will be automatically generated based on common spelling errors."),
                26, {}};
    // Two quoted examples, the riddle and the puzzle string, are joined into the text between
    // plain pieces.
    case Activity::RiddleBlackOut:
        return {QStringLiteral("On a Riddle Blackout Worksheet, students are given a riddle to solve. The answer to the riddle is printed below, with the vocabulary words jumbled in between. The task for the students is to find the vocabulary words and black them out (using a pen or a pencil), so that all that remains is the solution to the riddle. For example, the riddle may be ")
                    + quoted("Why did the chicken cross the road?") + QStringLiteral(". Then the students may be given ")
                    + quoted("TOGHIETTHELLOTHEOTHERSBYEIDE")
                    + QStringLiteral(" as the puzzle. If they remove their vocabulary words (HI, HELLO, and BYE), then what is left is the answer to the riddle (TO GET TO THE OTHER SIDE.)"),
                20, {}};
    // The single quotes around clues stay as written, without quoted().
    case Activity::Maze:
        return {QStringLiteral("In a vocabulary maze, students must follow the correct path of letters through the maze from start to finish. The letters in the correct path will spell out the vocabulary words. There are five levels of difficulty, depending on the 'clues' you provide the students with. You can choose to give them the words or definitions that make up the path and have them ordered or randomized, or, for a greater challenge, let them find the words that make up the path themselves."),
                24, {}};
    // Any other code, including a negative or out-of-range one, gives an empty description.
    default:
        return {};
    }
}
