/*
 * Collects the secrets of a test run and searches the log and data files for them. watch starts
 * the collection, add extends it during the test, and leaks completes it from the sandbox before
 * searching.
 */
#include "support/Secrets.h"

#include "platform/Files.h"
#include "sandbox/Router.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// Shared by the whole process, so without the clearing in watch one test's secrets would carry
// over to the next.
QSet<QString> secrets;

// Called at both ends of a test, because users, sessions and requests may be added in between.
void learnFrom(sandbox::Sandbox& service)
{
    for (const sandbox::User& user : service.world().users)
        secrets << user.password << user.payPassword;
    for (const auto& [id, session] : service.world().sessions)
        secrets << id;
    for (const sandbox::Request& request : service.log()) {
        secrets << request.cookie("PHPSESSID");
        for (const QString& value : request.fields) {
            // The sent form is kept without its first and last character: "abcd" would be stored
            // as "bc".
            if (const std::optional<QString> clear = sandbox::decryptPassword(value))
                secrets << *clear << value.mid(1).chopped(1);
        }
    }
}

/// A few digits turn up by chance in a longer number, an identifier, a hash or a port, so digits must stand alone.
bool holds(const QString& text, const QString& secret)
{
    // Short values would match by chance, and an empty one would match every text.
    if (secret.size() < 4 || !text.contains(secret))
        return false;
    // With the secret "1235", "code=1235" counts, but "812357" and "localhost:1235" do not. A
    // secret with any other character counts wherever it occurs.
    return !std::ranges::all_of(secret, [](QChar each) { return each.isDigit(); })
        || text.contains(
            QRegularExpression(R"((?<![0-9A-Za-z-]|127\.0\.0\.1:|localhost:))" + secret + "(?![0-9A-Za-z-])"));
}

} // namespace

void Secrets::watch(sandbox::Sandbox& service)
{
    secrets.clear();
    learnFrom(service);
    service.world().announce = [&world = service.world()](const QString&) { add(world.lastSmsCode); };
}

void Secrets::add(const QString& secret)
{
    secrets << secret;
}

QStringList Secrets::leaks(sandbox::Sandbox& service, const QStringList& log, const QStringList& folders)
{
    learnFrom(service);
    QStringList found;
    const auto search = [&](const QString& place, const QString& text) {
        for (const QString& secret : std::as_const(secrets)) {
            if (holds(text, secret))
                found << place + " holds the secret " + secret;
        }
    };
    search("The log", log.join('\n'));
    for (const QString& folder : folders) {
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            const QByteArray format = QImageReader::imageFormat(path);
            // The path below the folder is searched too, so a secret used as a file name is found.
            if (format != "png" && format != "jpeg")
                search(path, path.mid(folder.size()) + '\n' + QString::fromUtf8(QByteArrayView(readFile(path))));
        }
    }
    return found;
}
