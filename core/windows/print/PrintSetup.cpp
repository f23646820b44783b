/*
 * Holds the shared part of printing, with RunPrint at its centre: it picks the printer or a PDF
 * file, gives the caller's steps a new document, ends or discards it and reports a failure. The
 * steps call the helpers on that document, with SetPrintScale first, since the font sizes and the
 * footer's position are multiplied by the PrintScale it leaves in ProgramState. The copies travel
 * by reference, so a lowered number reaches both the caller and a second run.
 */
#include "PrintSetup.h"
#include "PrintErrors.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/VbError.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "platform/FileWrite.h"
#include "platform/OnDemand.h"
#include "platform/PagePrinter.h"
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace qv {

using platform::PagePrinter;

// The ratio is cut to whole hundredths before the comparison: 11518 by 16075 gives 139, so the
// height decides and the scale is 1. An area of 11000 by 16000 gives 145, so the width decides:
// 0.95502... is cut to 0.955.
double PrintScaleFor(double scaleWidth, double scaleHeight)
{
    const double byWidth = scaleWidth / 11518, byHeight = scaleHeight / 16075;
    const double scale = IntPart(scaleHeight / scaleWidth * 100) > 139 ? byWidth : byHeight;
    return IntPart(scale * 1000) / 1000;
}

void SetPrintScale(const PagePrinter& p)
{
    ProgramState& st = state();
    st.PrintScaleX = p.ScaleWidth() / 11518;
    st.PrintScaleY = p.ScaleHeight() / 16075;
    st.PrintScale = PrintScaleFor(p.ScaleWidth(), p.ScaleHeight());
}

int CopiesFromAnswer(const QString& answer)
{
    // An empty answer reads as 0 and becomes 1. The limits are applied to the double, before the
    // cast, so a long row of digits cannot overflow the int.
    const double n = RoundHalfEven(Val(answer));
    return n < 1 ? 1 : n > 99 ? 99 : static_cast<int>(n);
}

void SetPrintCopies(PagePrinter& p, int& copies)
{
    if (p.setCopies(copies)) return;
    // With copies at 1 the refusal is final, so the second request is made only for more than one.
    if (copies > 1 && p.setCopies(1)) {
        copies = 1;
        return;
    }
    RaisePrintFailure(platform::PrintFailure(platform::PrintFailure::Kind::NotPrinted));
}

void ApplyStandardPrinterSettings(PagePrinter& p, int& copies)
{
    // The page printer always lays out in twips at full size, in Unicode's letters.
    SetPrintCopies(p, copies);
    p.setFontName(QStringLiteral("Arial"));
    p.setOrientation(PagePrinter::Portrait);
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setFontStrikethru(false);
    // Uses the scale of the current print, so SetPrintScale has to run before this.
    p.setFontSize(12 * state().PrintScale);
}

void PrintPageNumber(PagePrinter& p, int page, int pages)
{
    if (pages <= 1) return;
    const ProgramState& st = state();
    // The size is set before TextWidth measures the text; otherwise the right edge would be off.
    p.setFontSize(8 * st.PrintScale);
    const QString text = UI(840) + QString::number(page) + QStringLiteral(" / ") + QString::number(pages);
    p.setCurrentX(st.PrintRight - p.TextWidth(text));
    p.setCurrentY(15550 * st.PrintScale);
    p.Print(text);
}

QString PdfNameFor(const QString& exerciseFileName)
{
    // Without a backslash lastIndexOf gives -1, so the whole name is kept. "C:\Work\Food.abc"
    // becomes "Food.pdf"; only the last extension goes, and a name left blank is replaced by a
    // text of the interface.
    QString name = exerciseFileName.mid(exerciseFileName.lastIndexOf(u'\\') + 1);
    name = QFileInfo(name).completeBaseName();
    if (TrimBlanks(name).isEmpty()) name = UI(616);
    return name + QStringLiteral(".pdf");
}

void ShowPrintingCancelled(QWidget* caller) { Notice(caller, UI(412), kProductTitleWord); }

void ShowPrintAborted(QWidget* caller, int number, const QString& description, bool errorBox)
{
    Notice(caller, UI(196), UI(406));
    if (!errorBox) return;
    MsgBox2(caller, QString::number(number) + QStringLiteral(": ") + description, kProductTitleWord,
            QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("excl"));
}

namespace {

// "My Quarvelin Files" in the user's documents, when there is such a folder.
QString MyFilesFolder()
{
    // Falls back in steps: the program's own folder, else the documents folder, else "", with
    // which the save dialog gets a bare file name.
    const QString docs = state().DocumentsPath;
    if (docs.isEmpty() || !QFileInfo(docs).isDir()) return QString();
    const QString mine = QDir(docs).filePath(UI(880));
    return QFileInfo(mine).isDir() ? mine : docs;
}

// The PDF file a print goes to when the desktop lists no printer: "" when the learner
// cancelled the save dialog.
QString ChoosePdfFile(QWidget* caller, const QString& exerciseFileName)
{
    platform::SaveRequest r;
    r.parent = caller;
    r.title = UI(kNoPrinterSaveTitle);
    r.folder = MyFilesFolder();
    r.fileName = r.folder.isEmpty() ? PdfNameFor(exerciseFileName) : QDir(r.folder).filePath(PdfNameFor(exerciseFileName));
    r.filters = {QStringLiteral("PDF (*.pdf)")};
    r.noFileNameText = UI(kNoFileNameText);
    return platform::saveDialog().choose(r);
}

} // namespace

QString PdfFileBeside(const QString& pdf, const QString& suffix)
{
    const QFileInfo info(pdf);
    const QString stem = info.completeBaseName() + suffix;
    QString path = info.dir().filePath(stem + QStringLiteral(".pdf"));
    // The number is put into the literal before the stem is joined on, so a "%1" in the file's
    // name stays as it is. The name is only found free here; no file is made to hold it.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = info.dir().filePath(stem + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

void ShowPdfNotWritten(QWidget* caller, const QString& path, platform::FileFailure why, const QString& error,
                       bool firstSaved)
{
    QString prompt = UI(firstSaved ? kSecondPdfNotWrittenText : kPdfNotWrittenText) + QStringLiteral("\r") +
                     QDir::toNativeSeparators(path);
    // A known cause is told in the program's own words, and the error text is used only when
    // neither cause applies.
    if (why == platform::FileFailure::DiskFull)
        prompt += QStringLiteral("\r\r") + UI(kDiskFullText);
    else if (why == platform::FileFailure::FolderNotWritable)
        prompt += QStringLiteral("\r\r") + UI(kFolderNotWritableText) + QStringLiteral("\r") +
                  QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    else if (!error.isEmpty())
        prompt += QStringLiteral("\r\r") + error;
    MsgBox2(caller, prompt, firstSaved ? kProductTitleWord : UI(406), QStringLiteral("Okay"), QStringLiteral(" "),
            QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("excl"));
}

PrintEnd RunPrint(QWidget* caller, const PrintRequest& request, int& copies, const PrintSteps& steps)
{
    platform::Printer* target = &platform::printer();
    std::unique_ptr<platform::OnDemandPrinter> pdf;
    QString path;
    // Reset before anything can return, so a cancelled print leaves "" and false, not the values
    // of an earlier one.
    if (request.pdfPrinted) request.pdfPrinted->clear();
    if (request.pdfReplaced) *request.pdfReplaced = false;
    // Decided once, outside the loop, so a second run prints to the same place without asking
    // again.
    if (target->printerNames().isEmpty()) {
        path = request.pdfFile.isEmpty() ? ChoosePdfFile(caller, request.exerciseFileName) : request.pdfFile;
        if (path.isEmpty()) {
            ShowPrintingCancelled(caller);
            return PrintEnd::Cancelled;
        }
        // Asked before printing, as the print itself may create the file.
        if (request.pdfReplaced) *request.pdfReplaced = QFileInfo::exists(path);
        // pdf owns this printer and target only points to it; it has to outlive each document of
        // the loop.
        pdf = platform::OnDemandPrinter::pdfFile(path);
        target = pdf.get();
        if (request.pdfPrinted) *request.pdfPrinted = path;
    }

    while (true) {
        // Each run gets its own document, because a failed one has been discarded and the steps
        // start again from the first page.
        PagePrinter doc(*target, platform::CurrentPrinterName(*target), request.jobTitle);
        int result = 0;
        QString description;
        try {
            RaisingPrintErrors([&] {
                result = steps(doc);
                // Inside the guarded steps, so a failure while the document is being ended is
                // handled like one while printing.
                if (result == 0 && !doc.ended()) doc.EndDoc();
            });
        } catch (const VbError& e) {
            doc.KillDoc();
            // The PDF file could not be written: the box names it and says why, as the
            // failing call said; the file that stood there is left as it was.
            if (pdf && (pdf->fileFailure() != platform::FileFailure::None || e.number() == kPrinterError)) {
                // Comes before the retry: fewer copies would not make the file writable.
                ShowPdfNotWritten(caller, path, pdf->fileFailure(), platform::SystemMessage(pdf->fileError()),
                                  request.firstSaved);
                return PrintEnd::Aborted;
            }
            // A printer that fails on several copies prints one: the print runs again.
            if (copies >= 2) {
                // Happens once at most: 3 copies fail, the second run starts with 1, and if that
                // fails too, the test for 2 or more is false and the error is reported.
                copies = 1;
                continue;
            }
            result = e.number();
            description = e.description();
        }
        if (result == 0) return PrintEnd::Printed;
        // An error number returned by the steps also arrives here, without a retry, and its
        // document still has to be discarded.
        doc.KillDoc();
        if (result == -1) return PrintEnd::NothingToPrint;
        // Without a printer there is no printer to blame: the file was not written,
        // and the error says why.
        if (description.isEmpty()) description = VbError::standardDescription(result);
        if (pdf)
            ShowPdfNotWritten(caller, path, platform::FileFailure::NotWritten,
                              QString::number(result) + QStringLiteral(": ") + description, request.firstSaved);
        else
            ShowPrintAborted(caller, result, description, request.errorBox);
        return PrintEnd::Aborted;
    }
}

} // namespace qv
