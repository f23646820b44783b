// The example packages in examples/ hold what their text files hold: each opens with its
// kind's loader, and the data it leaves writes back to the same bytes as the data of
// the text file beside it.
#include "test_packages_support.h"
#include "core/services/loaders/Loaders.h"

using namespace qv;
using namespace qvtest;

namespace {

class ExamplePackages : public PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        SetFrontPageOpener([](const QString&) {});
    }
    void TearDown() override
    {
        SetFrontPageOpener({});
        PackageFixture::TearDown();
    }
    // Opens a file with its loader and writes the shared data it left as a package.
    QByteArray loadAndWrite(ExerciseKind kind, const QString& path, const QString& outName)
    {
        const QString temp = state().TempFolder;
        ResetState();
        LoadEnglishTexts();
        state().ProductName = QStringLiteral("Quarvelin");
        state().TempFolder = temp;
        EXPECT_EQ(OpenExercise(kind, path), 0) << path.toStdString();
        return ReadAll(WriteBinaryExercise(pkg(outName), kind));
    }
};

TEST_F(ExamplePackages, EachPackageHoldsWhatItsTextFileHolds)
{
    const struct { const char* text; const char* package; ExerciseKind kind; } rows[] = {
        {"Food.PVL", "food.pvl3", ExerciseKind::TextMatch},
        {"Nature.PVP", "nature.pvp3", ExerciseKind::PictureMatch},
        {"Numbers.PVS", "numbers.pvs3", ExerciseKind::SoundMatch},
        {"Colours.PSS", "colours.pss3", ExerciseKind::PicSound},
        {"Verbs.PGR", "verbs.pgr3", ExerciseKind::GridMatch},
        {"Breakfast.PTX", "breakfast.ptx3", ExerciseKind::MixGap},
        {"Market.PVD", "market.pvd3", ExerciseKind::Dialogue},
        {"Quiz.PVM", "quiz.pvm3", ExerciseKind::MultiChoice},
    };
    const QDir examples(QStringLiteral(QV_SOURCE_DIR "/examples"));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.package);
        const QString package = examples.filePath(QString::fromLatin1(r.package));
        ASSERT_TRUE(HasPackageMagic(package));
        const QByteArray fromText = loadAndWrite(r.kind, examples.filePath(QString::fromLatin1(r.text)), QStringLiteral("a"));
        const QByteArray fromPackage = loadAndWrite(r.kind, package, QStringLiteral("b"));
        EXPECT_GT(fromText.size(), 16);
        EXPECT_TRUE(fromPackage == fromText);
        EXPECT_TRUE(ReadAll(package) == fromText) << "examples/ changed: run qv-make-packages on it again";
    }
}

} // namespace
