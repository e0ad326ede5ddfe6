/*
 * Tests WriteFileAtomically, which replaces a target file by way of a temporary file in the
 * target's own folder. A writer callback fills the temporary path and reports failure through a
 * reason string, and the target is replaced only when the writer succeeds. Each test works in its
 * own QTemporaryDir and checks the full folder listing, so a temporary file left behind shows up
 * as an extra name. Errors come back as the target path, a colon and the reason.
 */
#include "atomicwrite.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AtomicWriteTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString Path(const QString &name) const { return folder.path() + "/" + name; }
    QStringList Files() const
    {
        // Hidden and system entries are listed too, so a dot-named leftover temporary cannot slip
        // past; sorting by name lets the expected lists compare in order.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name);
    }
};

} // namespace

TEST_F(AtomicWriteTest, AFailingWriterLeavesTheOldFileAndNoTemporaryFile)
{
    WriteFile(Path("sheet.pdf"), "old sheet");
    QString writtenTo;
    QString error;
    const bool written = WriteFileAtomically(
        Path("sheet.pdf"),
        [&](const QString &temporaryPath, QString *reason) {
            writtenTo = temporaryPath;
            // The writer leaves partial content in the temporary file and then fails, so the old
            // target text must survive untouched.
            WriteFile(temporaryPath, "half a sh");
            *reason = "disk full";
            return false;
        },
        &error);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, Path("sheet.pdf") + ": disk full");
    // The temporary file was created beside the target, not in some other folder, which is what
    // lets the replacement be a rename within one file system.
    EXPECT_EQ(QFileInfo(writtenTo).path(), folder.path());
    EXPECT_EQ(ReadFile(Path("sheet.pdf")), "old sheet");
    EXPECT_EQ(Files(), QStringList({"sheet.pdf"}));
}

TEST_F(AtomicWriteTest, ALinkStaysAndItsFileGetsTheNewContentWithItsPermissions)
{
    WriteFile(Path("real.bmp"), "old");
    // The target gets owner-only read and write so the test can check that the replacement keeps
    // exactly these bits.
    QFile::setPermissions(Path("real.bmp"), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(Path("real.bmp"), Path("link.bmp")));

    QString error;
    ASSERT_TRUE(WriteFileAtomically(Path("link.bmp"), QByteArray("new"), &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(Path("link.bmp")).isSymLink());
    EXPECT_EQ(ReadFile(Path("real.bmp")), "new");
    // QFile::permissions reports the user bits for the current user, who owns the file here, so
    // they equal the owner bits set above.
    EXPECT_EQ(QFile::permissions(Path("real.bmp")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The link is still a link and no extra file appeared: the file it points to was rewritten
    // rather than the link being replaced by a regular file.
    EXPECT_EQ(Files(), QStringList({"link.bmp", "real.bmp"}));
}

TEST_F(AtomicWriteTest, OnlyARegularFileIsReplaced)
{
    ASSERT_TRUE(QDir().mkpath(Path("folder.bmp")));
    QString error;
    EXPECT_FALSE(WriteFileAtomically(Path("folder.bmp"), QByteArray("new"), &error));
    EXPECT_EQ(error, Path("folder.bmp") + ": not a regular file");
    // With an empty target the error still has the form path, colon, reason, so it starts with ":
    // ".
    EXPECT_FALSE(WriteFileAtomically(QString(), QByteArray("new"), &error));
    EXPECT_EQ(error, ": no file name");
    EXPECT_EQ(Files(), QStringList({"folder.bmp"}));
}

// A name as long as a file system allows leaves no room for a suffix: the
// temporary file's name is cut to fit.
TEST_F(AtomicWriteTest, ATargetWithTheLongestNameIsWritten)
{
    // Both names fill 255 bytes: 251 letters plus ".bmp", and 126 two-byte UTF-8 characters (252
    // bytes) plus ".bm".
    for (const QString &name : {QString(251, u'y') + ".bmp", QString(126, u'\u00e9') + ".bm"}) {
        SCOPED_TRACE(name.size());
        QString error;
        EXPECT_TRUE(WriteFileAtomically(Path(name), QByteArray("sheet"), &error)) << error.toStdString();
        EXPECT_EQ(ReadFile(Path(name)), "sheet");
        EXPECT_EQ(Files(), QStringList{name});
        // Removing the file keeps the next round's listing down to its own name.
        QFile::remove(Path(name));
    }
}
