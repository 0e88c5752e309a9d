#include "persist/save_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString qpath(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

bool write_whole_file(const std::string& path, std::string_view bytes) {
    QSaveFile file(qpath(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // A disk that fills up shows only in the flush: commit() would rename a cut-off file over the old one.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::string> read_file_start(const std::string& path, std::size_t max_bytes,
                                           std::string& bytes) {
    const QFileInfo info(qpath(path));
    if (!info.exists()) return "файл не найден";
    if (info.isDir()) return "это каталог, а не файл";
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly)) return "файл не удаётся открыть";
    // One byte beyond the bound is enough to tell that a file is too large, whatever size it reports.
    const QByteArray read = file.read(static_cast<qint64>(max_bytes) + 1);
    if (file.error() != QFileDevice::NoError) return "файл не удаётся прочитать";
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    return std::nullopt;
}
