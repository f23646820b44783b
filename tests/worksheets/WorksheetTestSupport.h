#pragma once
// What the worksheet tests share: the exercise's pairs written into the shared data, the
// worksheet forms opened through the host by their factories, stand-in sheets for the
// types whose sheet a test needs (the real ones put back afterwards), a click where a
// control shows (whatever lies there takes it). The print dialog and the PDF tools:
// SheetTestSupport.h.
#include "SheetTestSupport.h"
#include "support/EnglishTexts.h"
#include "support/ProgramStart.h"
#include "support/RecordingPrinter.h"
#include "support/QvTest.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include "core/forms/FormHost.h"
#include "core/services/loaders/Loaders.h"
#include "fronts/MatchFrontPage.h"
#include "platform/QtPrinters.h"
#include "platform/PagePrinter.h"
#include "worksheets/forms/WorksheetForm.h"
#include "worksheets/frame/SheetRegistry.h"
#include "worksheets/frame/WorksheetJob.h"
#include <QImage>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <optional>

namespace wstest {

inline void Pairs(const QStringList& lefts, const QStringList& rights)
{
    qv::ProgramState& st = qv::state();
    st.ItemCount = static_cast<int>(lefts.size());
    st.LeftItems.redim(0, std::max(0, static_cast<int>(lefts.size()) - 1));
    st.RightItems.redim(0, std::max(0, static_cast<int>(rights.size()) - 1));
    for (int i = 0; i < lefts.size(); ++i) {
        st.LeftItems(i) = lefts[i];
        st.RightItems(i) = rights.value(i);
    }
}

// n pairs "left 1" / "right 1" ...
inline void NumberedPairs(int n)
{
    QStringList l, r;
    for (int i = 1; i <= n; ++i) {
        l << QStringLiteral("left %1").arg(i);
        r << QStringLiteral("right %1").arg(i);
    }
    Pairs(l, r);
}

// A window that stands in for a front page by name.
class NamedWindow : public qv::Form {
public:
    explicit NamedWindow(QString name) : m_name(std::move(name)) {}
    QString formName() const override { return m_name; }

private:
    QString m_name;
};

inline NamedWindow& LoadNamedWindow(const QString& name)
{
    return static_cast<NamedWindow&>(qv::Host().loadNew(name, [name] { return new NamedWindow(name); }));
}

// Opens a worksheet form through the host by its factory and shows it.
template <class T>
T& OpenForm()
{
    auto& f = static_cast<T&>(qv::Host().loadNew(QString::fromLatin1(T::FormName), [] { return new T(); }));
    qv::Host().show(f);
    return f;
}

// The form open already, or opened.
template <class T>
T& FoundOrOpened()
{
    if (auto* f = qv::Host().find<T>()) return *f;
    return OpenForm<T>();
}

// Prints a type of the form through the print job, the dialog answered with one copy
// (the caller lets the events run afterwards).
template <class T>
qv::sheets::WorksheetEnd PrintThroughForm(int type, const QString& header)
{
    T& f = FoundOrOpened<T>();
    f.sheet.SheetType = type;
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    return qv::sheets::RunWorksheetPrint(f, f.sheet, header);
}

// The same for a type the data refuses: the refusal comes before any dialog, and a
// print dialog that shows fails the test.
template <class T>
qv::sheets::WorksheetEnd RefusedThroughForm(int type, const QString& header)
{
    T& f = FoundOrOpened<T>();
    f.sheet.SheetType = type;
    qvtest::ExpectNoPrintDialog();
    return qv::sheets::RunWorksheetPrint(f, f.sheet, header);
}

// A click where the control shows on its window: whatever lies there takes it.
inline void ClickThrough(qv::Form& f, qv::VbControl& c)
{
    QWidget* w = c.widget();
    const QPoint at = w->mapTo(&f, w->rect().center());
    QWidget* target = f.childAt(at);
    if (!target) target = &f;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&f, at));
}

inline void Click(qv::VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }

// Stand-in sheets for types of a form while the object lives; what stood there before
// comes back afterwards.
class StandInSheets {
public:
    StandInSheets() = default;
    StandInSheets(const StandInSheets&) = delete;
    StandInSheets& operator=(const StandInSheets&) = delete;
    ~StandInSheets()
    {
        for (auto& [key, entry] : m_saved) qv::sheets::SwapSheetPrinter(key.first, key.second, entry);
    }
    void stand(const char* form, int type, qv::sheets::SheetPrinter print = nullptr)
    {
        if (!print) print = [](qv::sheets::SheetPrint&) { return -1; };
        const auto key = std::make_pair(QString::fromLatin1(form), type);
        auto was = qv::sheets::SwapSheetPrinter(key.first, type, qv::sheets::SheetEntry{form, type, print});
        if (!m_saved.count(key)) m_saved.emplace(key, std::move(was));
    }
    void standAll(const char* form, int types)
    {
        for (int t = 0; t < types; ++t) stand(form, t);
    }
    void remove(const char* form, int type)
    {
        const auto key = std::make_pair(QString::fromLatin1(form), type);
        auto was = qv::sheets::SwapSheetPrinter(key.first, type, std::nullopt);
        if (!m_saved.count(key)) m_saved.emplace(key, std::move(was));
    }

private:
    std::map<std::pair<QString, int>, std::optional<qv::sheets::SheetEntry>> m_saved;
};

// The fixture of the worksheet window tests: the English texts, a Text Match exercise of
// twelve pairs, a recording printer (and a documents folder for PDF files), loaders that
// open no front page; every window gone afterwards.
class WorksheetTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
        qv::ProgramState& st = qv::state();
        st.ProductName = QStringLiteral("Quarvelin");
        st.AppTitle = QStringLiteral("Quarvelin Play");
        st.ExerciseFileName = QStringLiteral("Lesson.PVL");
        st.ExerciseKindCode = 1001;
        st.TextGamesEnabled = 1;
        st.CourseBuild = false;
        st.DocumentsPath = folders->documents;
        QDir(folders->documents).mkpath(QStringLiteral("My Quarvelin Files"));
        NumberedPairs(12);
        qv::platform::ForgetChosenPrinter();
        auto p = std::make_unique<qvtest::RecordingPrinter>();
        printer = p.get();
        qv::platform::setPrinter(std::move(p));
        qv::SetFrontPageOpener([](const QString&) {});
    }
    void TearDown() override
    {
        qv::SetFrontPageOpener({});
        qv::platform::ForgetChosenPrinter();
        qv::Host().resetForTests();
        QvTest::TearDown();
    }

    // The type chosen through its caption, the count set (when given), Print, and the print
    // dialog answered with one copy.
    void printType(qv::WorksheetForm& f, int type, int count = -1)
    {
        ClickThrough(f, f.Option1Label(type));
        ASSERT_EQ(f.sheet.SheetType, type);
        if (count >= 0) f.sheet.SheetItemCount = count;
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        Click(f.Command1);
        pump();
    }
    // A fresh Text Match worksheet form over n numbered pairs, the type printed with all
    // of them; the pages of the one job it printed.
    template <class T>
    const std::vector<qv::platform::PrintedPage>& printFresh(int type, int n)
    {
        static const std::vector<qv::platform::PrintedPage> none;
        qv::Host().resetForTests();
        printer->jobs.clear();
        NumberedPairs(n);
        printType(OpenForm<T>(), type, n);
        EXPECT_EQ(printer->jobs.size(), 1u);
        return printer->jobs.empty() ? none : printer->jobs.back().pages;
    }
    // An example exercise (examples/) opened through its front page with a PDF printer
    // writing `pdf`, and the page's Worksheets button clicked: the worksheet form it shows
    // (nullptr, and a failure, when none shows); `front` takes the page.
    qv::WorksheetForm* openExampleWorksheets(const char* file, qv::ExerciseKind kind, const QString& pdf,
                                             qv::MatchFrontPage** front = nullptr)
    {
        return openWorksheets(QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(file), kind, pdf, front);
    }
    // The same for an exercise file anywhere.
    qv::WorksheetForm* openWorksheets(const QString& path, qv::ExerciseKind kind, const QString& pdf,
                                      qv::MatchFrontPage** front = nullptr)
    {
        const QString file = path;
        qv::SetFrontPageOpener({});
        qv::Host().resetForTests();
        qv::platform::setPrinter(std::make_unique<qv::platform::PdfPrinter>(pdf));
        EXPECT_EQ(qv::OpenExercise(kind, path), 0);
        pump();
        qv::MatchFrontPage* page = nullptr;
        for (const char* name : {"frmTextFront", "frmPicFront", "frmVGFront"})
            if (!page) page = dynamic_cast<qv::MatchFrontPage*>(qv::Host().find(QString::fromLatin1(name)));
        if (front) *front = page;
        if (!page) {
            ADD_FAILURE() << "no front page for " << file.toStdString();
            return nullptr;
        }
        ClickThrough(*page, page->Command4);
        pump();
        for (const char* name : {"frmTextWS", "frmPicWS"})
            if (auto* f = dynamic_cast<qv::WorksheetForm*>(qv::Host().find(QString::fromLatin1(name)))) return f;
        ADD_FAILURE() << "no worksheet form for " << file.toStdString();
        return nullptr;
    }
    double s() const { return qv::state().PrintScale; }
    // A page printer on the recording printer to measure texts with, at a size.
    std::unique_ptr<qv::platform::PagePrinter> measure(double size) const
    {
        auto m = std::make_unique<qv::platform::PagePrinter>(*printer, QString(), QString());
        m->setFontSize(size);
        return m;
    }
    // n Picture Match pairs "left 1" / "right 1" ..., each with a picture file of its own
    // (the first one missing when asked).
    void pictures(int n, bool missingFirst = false)
    {
        NumberedPairs(n);
        qv::ProgramState& st = qv::state();
        st.ExerciseKindCode = 1002;
        for (int i = 0; i < n; ++i) {
            const QString path = tempPath(QStringLiteral("p%1.png").arg(i));
            if (i > 0 || !missingFirst) {
                QImage img(40, 40, QImage::Format_RGB32);
                img.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
                img.save(path);
            }
            st.PicturePaths(i) = path;
        }
    }

    qvtest::RecordingPrinter* printer = nullptr;
};

// An exercise opened in the program as from its command line, its worksheets printed
// from its Doz & Oro or Dialogue page through the worksheet form into PDF files.
class PageWorksheetsTest : public qvtest::ProgramStartTest {
protected:
    // The page's Worksheets button, then the type chosen and printed into a PDF file: its
    // text as pdftotext reads it.
    QString printFrom(qv::Form& page, qv::VbControl& worksheets, int type, const QString& name)
    {
        ClickThrough(page, worksheets);
        pump();
        auto* f = static_cast<qv::WorksheetForm*>(qv::Host().find(page.formName() == QStringLiteral("frmDialFront2")
                                                                      ? QStringLiteral("frmDialWS")
                                                                      : QStringLiteral("frmMagWS")));
        if (!f) {
            ADD_FAILURE() << "no worksheet form";
            return QString();
        }
        EXPECT_TRUE(f->typeOffered(type));
        EXPECT_TRUE(f->Image1(type).hasPicture()) << "the sample";
        ClickThrough(*f, f->Option1Label(type));
        EXPECT_EQ(f->sheet.SheetType, type);
        const QString path = tempPath(name);
        const QString formName = f->formName();
        qv::platform::setPrinter(std::make_unique<qv::platform::PdfPrinter>(path));
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        ClickThrough(*f, f->Command1);
        pump();
        EXPECT_EQ(qv::Host().find(formName), nullptr) << "printed, the form unloads";
        EXPECT_TRUE(page.Visible()) << "the page is back";
        lastPdf = path;
        return qvtest::PdfText(path);
    }
    // The words of the last PDF's sheet as pdftotext places them (its word boxes: the
    // plain text may join evenly spaced letters), from after the instruction line (its
    // last word given) to the footer, the speakers' labels left out.
    QStringList sheetWords(const QString& instructionEnd = QStringLiteral("punctuation.")) const
    {
        const QString boxes = qvtest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), lastPdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral("<word [^>]*>([^<]*)</word>"));
        QStringList all;
        for (auto it = word.globalMatch(boxes); it.hasNext();) all << it.next().captured(1);
        const qsizetype from = all.indexOf(instructionEnd) + 1;
        const qsizetype to = all.lastIndexOf(QStringLiteral("Quarvelin"));
        EXPECT_GT(from, 0);
        EXPECT_GT(to, from);
        QStringList out;
        for (qsizetype i = from; i < to; ++i)
            if (all[i] != QStringLiteral("A:") && all[i] != QStringLiteral("B:")) out << all[i];
        return out;
    }
    QString lastPdf;
};

} // namespace wstest
