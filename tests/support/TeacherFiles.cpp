/*
 * Builds eight exercise files, one of each kind, for a chosen language from a single table row of
 * words, meanings and sentences. WriteTeacherFiles drives the work: for each kind it resets the
 * global program state, lets one fill function load that state, and has the exercise writer save
 * it before the next reset wipes it. The fill functions pass nothing to each other; they share the
 * state and the media folder, and pick their content by index arithmetic on the lesson. The
 * caller's state is copied before the first reset and put back after the last file.
 */
#include "TeacherFiles.h"
#include "core/services/packages/Package.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageFrontRules.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvtest {
namespace {

using qv::ProgramState;

// What a teacher writes in one language: long words with their meaning, six lines of
// everyday talk, an instruction and a question.
struct Lesson {
    // Compared with TeacherLanguage::activityLangBase to find the lesson, and stored as
    // ActivityLangBase in every exercise made from it.
    int language;
    // The index is the key of the whole lesson: words[i] and meanings[i] belong together, and the
    // fill functions rely on that to pair a prompt with its answer. The size 16 is also written
    // out as "% 16" in their index arithmetic, so changing it means changing those too. A row with
    // fewer entries would still compile and leave null pointers at its end.
    const char16_t* words[16];
    const char16_t* meanings[16];
    // Serve as dialogue lines, as feedback and, split at the spaces, as the running text of the
    // passage. Dialogue wraps its index with "% 6", so the count is fixed there as well.
    const char16_t* lines[6];
    const char16_t* instruction;
    // Asks for a word of the same meaning, so the quiz and the comprehension section append one of
    // the meanings to it to make a full question.
    const char16_t* question;
};

// The language numbers are the same six as in kTeacherLanguages. English stands first because
// LessonOf falls back on the first row.
const Lesson kLessons[] = {
    {0,
     {u"understanding", u"neighbourhood", u"refrigerator", u"strawberries", u"thunderstorms", u"grandchildren",
      u"photographers", u"breathtaking", u"encyclopaedia", u"environmental", u"extraordinary", u"skateboarding",
      u"headquarters", u"mathematician", u"responsibility", u"communications"},
     {u"la comprensión", u"el vecindario", u"el frigorífico", u"las fresas", u"las tormentas", u"los nietos",
      u"los fotógrafos", u"impresionante", u"la enciclopedia", u"medioambiental", u"extraordinario", u"el monopatín",
      u"la sede", u"el matemático", u"la responsabilidad", u"las comunicaciones"},
     {u"Good morning! Have you seen the strawberries in the refrigerator today?",
      u"No, but the photographers are waiting at the neighbourhood headquarters.",
      u"Thunderstorms over the mountains are extraordinary and breathtaking.",
      u"My grandchildren love skateboarding after school on Saturdays.",
      u"Understanding environmental questions is everyone's responsibility.",
      u"Thank you! See you tomorrow at the mathematician's talk."},
     u"Read the text carefully, then write the missing words in the gaps.",
     u"Which of these words means the same?"},
    {300,
     {u"llongyfarchiadau", u"cyfrifiadurol", u"gwasanaethau", u"ysgrifenyddes", u"llyfrgelloedd", u"ymddiheuriadau",
      u"cymdogaethau", u"meddyginiaeth", u"gwirfoddolwyr", u"amgylcheddol", u"cerddoriaeth", u"dosbarthiadau",
      u"prifysgolion", u"gwyddoniaeth", u"trafodaethau", u"penderfyniadau"},
     {u"congratulations", u"computational", u"services", u"secretary", u"libraries", u"apologies",
      u"neighbourhoods", u"medicine", u"volunteers", u"environmental", u"music", u"classes",
      u"universities", u"science", u"discussions", u"decisions"},
     {u"Bore da! Llongyfarchiadau ar eich swydd newydd yn y llyfrgell.",
      u"Diolch yn fawr. Mae'r gwasanaethau cyfrifiadurol yn newydd sbon.",
      u"Mae'r ysgrifenyddes yn gweithio gyda gwirfoddolwyr yn y gymdogaeth.",
      u"Dw i'n hoffi cerddoriaeth a gwyddoniaeth yn fawr iawn.",
      u"Mae'r dosbarthiadau amgylcheddol yn dechrau yn y prifysgolion heddiw.",
      u"Hwyl fawr! Wela i di yfory ar ôl y trafodaethau."},
     u"Darllenwch y testun yn ofalus, yna ysgrifennwch y geiriau coll yn y bylchau.",
     u"Pa un o'r geiriau hyn sy'n golygu'r un peth?"},
    {600,
     {u"odpowiedzialność", u"przyjaciółka", u"pomarańczowy", u"bezpieczeństwo", u"rzeczywistość", u"najpiękniejszy",
      u"współpracownik", u"niedźwiedziami", u"gospodarstwo", u"przedszkolanka", u"dźwiękoszczelny", u"językoznawstwo",
      u"śniadaniówkami", u"wyobrażeniami", u"żółtodziobami", u"zapomniałabym"},
     {u"responsibility", u"friend", u"orange", u"safety", u"reality", u"the most beautiful",
      u"co-worker", u"with bears", u"farm", u"nursery teacher", u"soundproof", u"linguistics",
      u"with lunch boxes", u"with images", u"with greenhorns", u"I would forget"},
     {u"Dzień dobry, Paweł! Czy widziałeś mój pomarańczowy samochód przy stacji?",
      u"Niestety nie, ale moja przyjaciółka mówiła, że stoi przed gospodarstwem.",
      u"Bezpieczeństwo na drodze to nasza wspólna odpowiedzialność, prawda?",
      u"Oczywiście. Poszłam wczoraj do sklepu i kupiłam żółte jabłka.",
      u"Najpiękniejszy był zachód słońca nad jeziorem, źdźbła trawy lśniły.",
      u"Dziękuję bardzo! Do zobaczenia jutro w przedszkolu o ósmej."},
     u"Przeczytaj uważnie tekst, a potem wpisz brakujące słowa w luki.",
     u"Które z tych słów znaczy to samo?"},
    {900,
     {u"Geburtstagsfeier", u"Fahrradschlüssel", u"Straßenbahnhof", u"Kühlschränke", u"Apfelschorle", u"Schmetterlinge",
      u"Sonnenblumen", u"Handschuhfach", u"Wörterbücher", u"Frühstücksei", u"Hausaufgaben", u"Bürgermeister",
      u"Weihnachtsbaum", u"Schokoladeneis", u"Regenschirme", u"Zahnbürstchen"},
     {u"birthday party", u"bike key", u"tram station", u"fridges", u"apple spritzer", u"butterflies",
      u"sunflowers", u"glove box", u"dictionaries", u"breakfast egg", u"homework", u"mayor",
      u"Christmas tree", u"chocolate ice cream", u"umbrellas", u"little toothbrush"},
     {u"Guten Morgen! Hast du meinen Fahrradschlüssel im Handschuhfach gesehen?",
      u"Nein, aber die Geburtstagsfeier beginnt gleich nach dem Frühstück.",
      u"Der Bürgermeister kauft Schokoladeneis und Apfelschorle für alle Kinder.",
      u"Die Schmetterlinge fliegen über die Sonnenblumen im großen Garten.",
      u"Vergiss die Regenschirme nicht, es regnet heute am Straßenbahnhof.",
      u"Vielen Dank! Wir sehen uns morgen früh am Weihnachtsbaum."},
     u"Lies den Text genau und schreibe dann die fehlenden Wörter in die Lücken.",
     u"Welches dieser Wörter bedeutet dasselbe?"},
    {1200,
     {u"electrodoméstico", u"supermercados", u"bibliotecaria", u"independencia", u"agradecimiento", u"acontecimiento",
      u"refrigeradores", u"estacionamiento", u"desayunábamos", u"murciélaguitos", u"montañosamente", u"contaminación",
      u"entretenimiento", u"conversaciones", u"trabajadoras", u"extraordinarias"},
     {u"appliance", u"supermarkets", u"librarian", u"independence", u"gratitude", u"event",
      u"refrigerators", u"car park", u"we had breakfast", u"little bats", u"mountainously", u"pollution",
      u"entertainment", u"conversations", u"workers", u"extraordinary"},
     {u"¡Buenos días! ¿Dónde están los supermercados de este barrio?",
      u"¿Qué quieres comprar? Hay un electrodoméstico nuevo en la tienda.",
      u"¡Qué acontecimiento! Los montañeros vieron girasoles en las montañas.",
      u"¿Y tú? Nosotros desayunábamos con la bibliotecaria en el estacionamiento.",
      u"Las novelas de la biblioteca hablan de independencia y agradecimiento.",
      u"¡Muchas gracias! ¿Nos vemos mañana después del entretenimiento?"},
     u"Lee el texto con atención y después escribe las palabras que faltan en los huecos.",
     u"¿Cuál de estas palabras significa lo mismo?"},
    {1500,
     {u"priraďovanie", u"predchádzajúci", u"nezabudnuteľný", u"poľnohospodár", u"spoločnosťami", u"najkrajšieho",
      u"zmrzlinárstvo", u"železničiarsky", u"vysvedčeniami", u"obyvateľstvo", u"čučoriedkový", u"šťastlivejší",
      u"rozprávkovými", u"ťažkopádnosť", u"dôležitejšie", u"ľadoborcovými"},
     {u"matching", u"previous", u"unforgettable", u"farmer", u"with companies", u"of the most beautiful",
      u"ice cream making", u"railway", u"with school reports", u"population", u"blueberry", u"luckier",
      u"with fairy tales", u"clumsiness", u"more important", u"with icebreakers"},
     {u"Dobrý deň! Predchádzajúci týždeň sme boli na nezabudnuteľnom výlete.",
      u"Ďakujem, poľnohospodár nám ukázal čučoriedkové pole pri dedine.",
      u"Obyvateľstvo našej obce je šťastnejšie, keď svieti slnko.",
      u"Kde je najkrajšia zmrzlináreň v meste? Chcem čokoládovú zmrzlinu.",
      u"Voľné miesto nájdeš pri železničnej stanici, hneď vedľa pošty.",
      u"Dôležitejšie je byť spolu, povedala Ľubica s úsmevom."},
     u"Pozorne si prečítaj text a potom doplň chýbajúce slová do medzier.",
     u"Ktoré z týchto slov znamená to isté?"},
};

// Returns a reference into the static table, so callers may keep it for as long as they like.
const Lesson& LessonOf(const TeacherLanguage& language)
{
    for (const Lesson& l : kLessons)
        if (l.language == language.activityLangBase) return l;
    // A base that no row has gives the English lesson instead of an error, so a language added to
    // kTeacherLanguages needs its own row here to get its own words.
    return kLessons[0];
}

// Reads up to the terminating zero, which every u"" literal in the table has.
QString Q(const char16_t* s) { return QString::fromUtf16(s); }

// The examples' media, copied under the names a teacher gave them (after the words).
class Media {
public:
    // Makes the folder, with its parents, before the first copy, because QFile::copy does not
    // create directories.
    explicit Media(const QString& folder) : m_dir(folder) { QDir().mkpath(folder); }
    QString copy(const char* example, const QString& name) const
    {
        // The name is used as given, so two exercises that ask for the same name share one file,
        // and the later copy takes the place of the earlier. Word 3, for example, names a picture
        // in both PictureMatch and PicSound, first with kPictures[3] and then with kPictures[0].
        const QString to = m_dir.filePath(name);
        // QFile::copy does not overwrite, so a file left by an earlier exercise or an earlier run
        // has to go first.
        QFile::remove(to);
        QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(example), to);
        return to;
    }

private:
    QDir m_dir;
};

// Lowers the case and drops the spaces but keeps accented letters, so "Fahrradschlüssel" with
// ".png" gives "fahrradschlüssel.png" and the file names are themselves outside ASCII.
QString MediaName(const QString& word, const char* extension)
{
    return word.toLower().remove(u' ') + QLatin1String(extension);
}

// Twelve entries, the same number as the items of PictureMatch and PicSound, which index the array
// directly. MultiChoice goes up to question 19 and wraps with "% 12".
const char* const kPictures[] = {"Nature_pics/sun.png",  "Nature_pics/moon.png",  "Nature_pics/star.png",
                                 "Nature_pics/cloud.png", "Nature_pics/rain.png",  "Nature_pics/tree.png",
                                 "Nature_pics/flower.png", "Nature_pics/mountain.png", "Nature_pics/sea.png",
                                 "Nature_pics/snow.png", "Nature_pics/rainbow.png", "Nature_pics/leaf.png"};
// Must stay as long as kPictures: PicSound walks both arrays with one index, and SoundMatch and
// MultiChoice also count on twelve.
const char* const kSounds[] = {"Numbers_sounds/uno.wav",  "Numbers_sounds/dos.wav",   "Numbers_sounds/tres.wav",
                               "Numbers_sounds/cuatro.wav", "Numbers_sounds/cinco.wav", "Numbers_sounds/seis.wav",
                               "Numbers_sounds/siete.wav", "Numbers_sounds/ocho.wav",  "Numbers_sounds/nueve.wav",
                               "Numbers_sounds/diez.wav",  "Numbers_sounds/once.wav",  "Numbers_sounds/doce.wav"};

// The words of the six lines, one after another.
QStringList LineWords(const Lesson& l)
{
    QStringList words;
    // Only spaces separate, so punctuation stays on its word ("morning!", "today?"). MixGap needs
    // that, since it looks for a full stop at a word's end.
    for (const char16_t* line : l.lines) words += Q(line).split(u' ', Qt::SkipEmptyParts);
    return words;
}

// Text cut to n characters at most, at a word's end.
QString UpTo(const QString& text, int n)
{
    if (text.size() <= n) return text;
    const qsizetype space = text.lastIndexOf(u' ', n);
    return text.left(space > 0 ? space : n);
}

// Has to run before each fill function. Those set just the fields of their own kind, so without
// the reset an exercise would start with what the one before it had loaded.
void StartFile(const Lesson& l)
{
    qv::ResetState();
    ProgramState& s = qv::state();
    s.ActivityLangBase = l.language;
    // MixGap appends its codes to this list with +=, so it has to start out empty.
    s.ActivityList.clear();
}

// Fills 30 pairs in three runs: 0 to 15 are single words, 16 to 28 are two-word phrases, and 29 is
// a pair of sentences. Left holds the meaning and right the word.
void TextMatch(const Lesson& l)
{
    ProgramState& s = qv::state();
    constexpr int n = 30;
    s.ItemCount = n;
    s.ExerciseTitle = Q(l.words[0]) + QStringLiteral(" – ") + Q(l.words[1]);
    s.LeftItems.redim(0, n - 1);
    s.RightItems.redim(0, n - 1);
    for (int i = 0; i < 16; ++i) {
        s.LeftItems[i] = Q(l.meanings[i]);
        s.RightItems[i] = Q(l.words[i]);
    }
    // Phrases of two long words, and one pair of a whole sentence of 120 characters.
    for (int i = 16; i < n - 1; ++i) {
        // The second word lies five places after the first, wrapping at 16, so the two always
        // differ. Item 16 joins words 0 and 5, and item 28 joins words 12 and 1 (17 % 16).
        const int first = i - 16, second = (i - 11) % 16;
        s.LeftItems[i] = Q(l.meanings[first]) + QStringLiteral(", ") + Q(l.meanings[second]);
        s.RightItems[i] = Q(l.words[first]) + u' ' + Q(l.words[second]);
    }
    // Three lines together are longer than 120 characters in each language, so the cut gives
    // exactly 120, even if that falls inside a word.
    const QString sentence = (Q(l.lines[1]) + u' ' + Q(l.lines[2]) + u' ' + Q(l.lines[3])).left(120);
    s.LeftItems[n - 1] = Q(l.lines[0]);
    s.RightItems[n - 1] = sentence;
    s.TextGamesEnabled = 1;
}

// Takes words 0 to 11, each with a picture file named after it. The name is stored first because
// the copy is made under it.
void PictureMatch(const Lesson& l, const Media& media)
{
    ProgramState& s = qv::state();
    constexpr int n = 12;
    s.ItemCount = n;
    s.ExerciseTitle = Q(l.words[2]) + QStringLiteral(" – ") + Q(l.words[3]);
    s.RightItems.redim(0, n - 1);
    for (int i = 0; i < n; ++i) {
        s.PictureNames[i] = MediaName(Q(l.words[i]), ".png");
        s.PicturePaths[i] = media.copy(kPictures[i], s.PictureNames[i].toString());
        s.RightItems[i] = Q(l.words[i]);
    }
}

void SoundMatch(const Lesson& l, const Media& media)
{
    ProgramState& s = qv::state();
    constexpr int n = 12;
    s.ItemCount = n;
    s.ExerciseTitle = Q(l.words[4]) + QStringLiteral(" – ") + Q(l.words[5]);
    s.RightItems.redim(0, n - 1);
    for (int i = 0; i < n; ++i) {
        // The offset of 4 takes words 4 to 15, so the twelfth item uses the last word of the
        // lesson. A larger n or offset would run past the array, as nothing wraps here.
        s.SoundNames[i] = MediaName(Q(l.words[i + 4]), ".wav");
        s.SoundPaths[i] = media.copy(kSounds[i], s.SoundNames[i]);
        s.RightItems[i] = Q(l.words[i + 4]);
    }
    s.TextGamesEnabled = 1;
}

void PicSound(const Lesson& l, const Media& media)
{
    ProgramState& s = qv::state();
    constexpr int n = 12;
    s.ItemCount = n;
    s.PicSoundTitle = Q(l.words[6]) + QStringLiteral(" – ") + Q(l.words[7]);
    for (int i = 0; i < n; ++i) {
        // Picture and sound of an item are named after the same word (3 to 14), so their names
        // differ only in the extension.
        s.PSPictureNames[i] = MediaName(Q(l.words[(i + 3) % 16]), ".png");
        s.PSPicturePaths[i] = media.copy(kPictures[i], s.PSPictureNames[i]);
        s.PSSoundNames[i] = MediaName(Q(l.words[(i + 3) % 16]), ".wav");
        s.PSSoundPaths[i] = media.copy(kSounds[i], s.PSSoundNames[i]);
    }
}

void GridMatch(const Lesson& l)
{
    ProgramState& s = qv::state();
    s.GridRows = 6;
    s.GridColumns = 4;
    s.ExerciseTitle = Q(l.instruction);
    for (int r = 0; r < s.GridRows; ++r) s.GridRowHeadings[r] = Q(l.meanings[r]);
    // Columns take meanings 6 to 9, after the 0 to 5 used by the rows, so no heading appears
    // twice.
    for (int c = 0; c < s.GridColumns; ++c) s.GridColumnHeadings[c] = Q(l.meanings[6 + c]);
    // The 24 cells need more than the 16 words, so the count wraps: row 4, column 0 is 16 % 16 =
    // 0, and the last two rows repeat the first two.
    for (int r = 0; r < s.GridRows; ++r)
        for (int c = 0; c < s.GridColumns; ++c) s.GridCells(r, c) = Q(l.words[(r * s.GridColumns + c) % 16]);
    s.GridRowShuffleText = QStringLiteral("False");
    s.GridColumnShuffleText = QStringLiteral("False");
}

// A passage of 300 words: the six lines over and over with a long word after every
// ninth, a new paragraph after each line; the long words are its gaps.
void MixGap(const Lesson& l, const Media& media)
{
    ProgramState& s = qv::state();
    const QStringList talk = LineWords(l);
    constexpr int n = 300;
    s.MagWordCount = n;
    // Passage positions count from 1, so the bound is n and not n - 1; element 0 stays unused.
    s.MagWords.redim(0, n);
    s.MagWordLengths.redim(0, n);
    // Positions of the long words in the order they are placed: 10, 20 and so on to 300, which
    // makes 30 entries with longAt[j] = 10 * (j + 1). The gap sections below take their places
    // from it.
    std::vector<int> longAt;
    // Three counters run side by side: i is the position in the passage, t counts the words taken
    // from the lines and k the long words. The long words wrap after 16, so position 160 has word
    // 15 and position 170 has word 0 again.
    for (int i = 1, t = 0, k = 0; i <= n; ++i) {
        if (i % 10 == 0) {
            s.MagWords[i] = Q(l.words[k++ % 16]);
            longAt.push_back(i);
        } else {
            QString w = talk[t++ % talk.size()];
            // By now t counts the word just taken, so a remainder of 0 means the last word of the
            // six lines. A word ending in a full stop also gets the break, but only when t is a
            // multiple of 3. The marker is joined to the word instead of taking a position of its
            // own, and long words do not get one, so gap answers stay free of it.
            if (t % talk.size() == 0 || (w.endsWith(u'.') && t % 3 == 0)) w += QStringLiteral("|vbCrLf|");
            s.MagWords[i] = w;
        }
        // Measured after the marker has been added, so the length covers it too.
        s.MagWordLengths[i] = int(s.MagWords[i].size());
    }
    s.TileInstructions = Q(l.instruction);
    s.MixInstructions = Q(l.instruction);
    s.MagSoundFile = MediaName(Q(l.words[8]), ".wav");
    s.MagSoundPath = media.copy("Breakfast_sounds/desayuno.wav", s.MagSoundFile);
    // Gap Fill: the first sixteen long words, in a bank.
    s.GapCount = 16;
    // Gap 1 sits at position 10 and gap 16 at position 160, which uses each long word once, so the
    // bank holds no duplicates.
    for (int g = 1; g <= s.GapCount; ++g) {
        s.GapPositions[g] = longAt[size_t(g - 1)];
        s.GapTexts[g] = s.MagWords[s.GapPositions[g]];
    }
    s.GapWordBank = 1;
    s.GapInstructions = Q(l.instruction);
    // Find it!: the meanings of the long words.
    s.MagFindCount = 12;
    // Prompt and answer arrays count from 1 and the lesson from 0, hence p - 1 on both sides; the
    // same index keeps meaning and word together.
    for (int p = 1; p <= s.MagFindCount; ++p) {
        s.MagFindPrompts[p] = Q(l.meanings[p - 1]);
        s.MagFindAnswers[p] = Q(l.words[p - 1]);
    }
    s.MagFindInstructions = Q(l.question);
    // The five gap sections, at the long words after the first sixteen.
    auto at = [&](int i) { return longAt[size_t(16 + i % (longAt.size() - 16))]; };
    s.MultiGapCount = 8;
    for (int g = 1; g <= s.MultiGapCount; ++g) {
        s.MultiGapPositions[g] = at(g);
        s.MultiGapOptions(1, g) = s.MagWords[at(g)];
        // The passage's own word is option 1 and has index g in the lesson. The others are g + 10,
        // g + 15 and g + 20, wrapped at 16, so the four always differ: gap 1 has word 1, then
        // words 11, 0 and 5.
        for (int k = 2; k <= 4; ++k) s.MultiGapOptions(k, g) = Q(l.words[(g + 5 * k) % 16]);
    }
    s.MultiGapInstructions = Q(l.instruction);
    s.WriteGapCount = 8;
    for (int g = 1; g <= s.WriteGapCount; ++g) {
        s.WriteGapPositions[g] = at(g);
        s.WriteGapAnswers(1, g) = s.MagWords[at(g)];
    }
    s.WriteGapInstructions = Q(l.instruction);
    s.PromptGapCount = 8;
    for (int g = 1; g <= s.PromptGapCount; ++g) {
        s.PromptGapPositions[g] = at(g);
        s.PromptGapAnswers(1, g) = s.MagWords[at(g)];
        // Works back from the position to the word placed there: 180 / 10 - 1 = 17, and 17 % 16 =
        // 1, so the prompt is the meaning of word 1. This holds only while a long word stands at
        // every tenth position.
        s.PromptGapPrompts[g] = Q(l.meanings[(at(g) / 10 - 1) % 16]);
    }
    s.PromptGapInstructions = Q(l.instruction);
    s.LongGapCount = 6;
    for (int g = 1; g <= s.LongGapCount; ++g) {
        s.LongGapPositions[g] = at(g);
        s.LongGapTexts[g] = s.MagWords[at(g)];
    }
    s.LongGapInstructions = Q(l.instruction);
    s.CompCount = 8;
    for (int q = 1; q <= s.CompCount; ++q) {
        s.CompQuestions[q] = Q(l.question) + u' ' + Q(l.meanings[q % 16]);
        // Option 1 has the index of the meaning in the question, so it is the match; the others
        // lie 4, 8 and 12 further on. Question 1 offers words 1, 5, 9 and 13.
        for (int k = 1; k <= 4; ++k) s.CompOptions(k, q) = Q(l.words[(q + 4 * (k - 1)) % 16]);
    }
    s.CompInstructions = Q(l.question);
    // The authoring program lists the activities of a passage with sections.
    for (const qv::mixgap::PassageTileRow& row : qv::mixgap::PassageTiles()) s.ActivityList += row.code;
}

// Twelve lines: the six lines said by the first speaker, the second answering each
// with a long word and another line.
void Dialogue(const Lesson& l)
{
    ProgramState& s = qv::state();
    s.DialogueCountA = 6;
    s.DialogueCountB = 6;
    for (int i = 0; i < 6; ++i) {
        s.DialogueLinesA[i] = Q(l.lines[i]);
        // The reply's line is three places away from the one just said, so the second speaker does
        // not echo the first. Its opening word comes from the even indexes 0 to 10.
        s.DialogueLinesB[i] = Q(l.words[2 * i]) + QStringLiteral("! ") + Q(l.lines[(i + 3) % 6]);
    }
    s.LineJumbleInstructions = Q(l.instruction);
    s.HalfLinesInstructions = Q(l.instruction);
    s.WordJumbleInstructions = Q(l.instruction);
    s.GapDialogueInstructions = Q(l.instruction);
    s.DialFindCount = 8;
    for (int p = 1; p <= s.DialFindCount; ++p) {
        // Picks the even indexes again, so each answer is a word the second speaker says. The
        // product is taken before the remainder: p = 7 gives 12 % 12 = 0, and prompts 7 and 8
        // repeat prompts 1 and 2.
        s.DialFindPrompts[p] = Q(l.meanings[2 * (p - 1) % 12]);
        s.DialFindAnswers[p] = Q(l.words[2 * (p - 1) % 12]);
    }
    s.DialFindInstructions = Q(l.question);
}

// Twenty questions of four long answers, a few with a picture or a sound.
void MultiChoice(const Lesson& l, const Media& media)
{
    ProgramState& s = qv::state();
    s.MCTitle = Q(l.words[0]) + QStringLiteral(" – ") + Q(l.words[1]);
    s.MCInstructions = Q(l.instruction);
    s.MCQuestionCount = 20;
    for (int q = 0; q < s.MCQuestionCount; ++q) {
        s.MCQuestionTexts[q] = Q(l.question) + QStringLiteral(" ") + Q(l.meanings[q % 16]);
        s.MCAnswerCounts[q] = 4;
        for (int j = 0; j < 4; ++j) {
            // Steps of 5 give the offsets 0, 5, 10 and 15, so the four answers differ. Question 19
            // offers words 3, 8, 13 and 2.
            const int w = (q + 5 * j) % 16;
            s.MCAnswerTexts(q, j) = Q(l.words[w]);
            s.MCFeedbackTexts(q, j) = Q(l.words[w]) + QStringLiteral(": ") + Q(l.meanings[w]) + QStringLiteral(". ") + Q(l.lines[j]);
            // Answer 0 has the same index as the meaning in the question, so it is the one marked
            // correct. The flags are stored as text, not as booleans.
            s.MCCorrectFlags(q, j) = j == 0 ? QStringLiteral("True") : QStringLiteral("False");
        }
        // Gives a picture to questions 1, 6, 11 and 16, counted from 0. The media arrays count
        // questions from 1, unlike the text arrays, hence q + 1.
        if (q % 5 == 1) {
            s.MCQuestionPictureNames[q + 1] = MediaName(Q(l.words[q % 16]), ".png");
            s.MCQuestionPicturePaths[q + 1] = media.copy(kPictures[q % 12], s.MCQuestionPictureNames[q + 1]);
        }
        // Gives a sound to questions 3, 10 and 17, so no question has both a picture and a sound.
        if (q % 7 == 3) {
            s.MCQuestionSoundNames[q + 1] = MediaName(Q(l.words[q % 16]), ".wav");
            s.MCQuestionSoundPaths[q + 1] = media.copy(kSounds[q % 12], s.MCQuestionSoundNames[q + 1]);
        }
    }
}

} // namespace

// Gives the sixteen words in table order, without the meanings, so a caller can compare them with
// what an exercise shows.
QStringList TeacherWords(const TeacherLanguage& language)
{
    QStringList words;
    for (const char16_t* w : LessonOf(language).words) words << Q(w);
    return words;
}

QStringList WriteTeacherFiles(const QString& folder, const TeacherLanguage& language)
{
    const Lesson& l = LessonOf(language);
    // A full copy, taken before StartFile resets the state for the first time; a reference would
    // follow the changes and leave nothing to restore.
    const ProgramState before = qv::state();
    QDir().mkpath(folder);
    const Media media(QDir(folder).filePath(QStringLiteral("media")));
    // The base name of all eight files, which differ only in their extension: "english.pvl3",
    // "english.pvp3" and so on.
    const QString name = QString::fromLatin1(language.name).toLower();
    // Ties extension, kind and fill function together, so a new kind is one more row. The lambdas
    // hold l and media by reference, which is fine because both outlive the table.
    const struct {
        const char* extension;
        qv::ExerciseKind kind;
        std::function<void()> fill;
    } files[] = {
        {".pvl3", qv::ExerciseKind::TextMatch, [&] { TextMatch(l); }},
        {".pvp3", qv::ExerciseKind::PictureMatch, [&] { PictureMatch(l, media); }},
        {".pvs3", qv::ExerciseKind::SoundMatch, [&] { SoundMatch(l, media); }},
        {".pss3", qv::ExerciseKind::PicSound, [&] { PicSound(l, media); }},
        {".pgr3", qv::ExerciseKind::GridMatch, [&] { GridMatch(l); }},
        {".ptx3", qv::ExerciseKind::MixGap, [&] { MixGap(l, media); }},
        {".pvd3", qv::ExerciseKind::Dialogue, [&] { Dialogue(l); }},
        {".pvm3", qv::ExerciseKind::MultiChoice, [&] { MultiChoice(l, media); }},
    };
    QStringList written;
    // The returned list follows the order of the table. Each file is written straight after its
    // fill, before the next kind resets the state or copies other media over the same names.
    for (const auto& f : files) {
        StartFile(l);
        f.fill();
        written << qv::WriteBinaryExercise(QDir(folder).filePath(name + QLatin1String(f.extension)), f.kind);
    }
    // Comes after the last write, since the writer is given only a path and a kind and the content
    // sits in the state.
    qv::state() = before;
    return written;
}

} // namespace qvtest
