// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/file_errors.h"

#include <array>
#include <cerrno>

#include "base/say.h"

namespace ui {

namespace {

// A row with two initialisers leaves the writing phrase null, which the lookup takes as "use the
// reading one". The rows hold plain pointers, and a phrase goes through words::say only when it is
// asked for.
struct Cause {
    int error_number;
    // Must be set in every row, since it also serves a write that has no words of its own.
    const char* reading;
    // Only where a write's words differ from a read's.
    const char* writing = nullptr;
};

// The folder's own words are kept apart only where they differ from a file's when reading. Any other
// refusal keeps its number, for whoever the player asks.
constexpr std::array<Cause, 37> kCauses{{
    {ENOENT, SAY_LATER("file_errors", "файл не найден"), SAY_LATER("file_errors", "нет такой папки")},
    {EACCES, SAY_LATER("file_errors", "нет прав на чтение"), SAY_LATER("file_errors", "нет прав на запись")},
    {EPERM, SAY_LATER("file_errors", "нет прав на чтение"), SAY_LATER("file_errors", "нет прав на запись")},
    {EROFS, SAY_LATER("file_errors", "диск только для чтения")},
    {ENOSPC, SAY_LATER("file_errors", "нет места на диске")},
    {EDQUOT, SAY_LATER("file_errors", "нет места на диске")},
    {EISDIR, SAY_LATER("file_errors", "это каталог, а не файл"), SAY_LATER("file_errors", "это папка")},
    {ENOTDIR, SAY_LATER("file_errors", "часть пути — не папка")},
    {ENAMETOOLONG, SAY_LATER("file_errors", "слишком длинное имя")},
    {ELOOP, SAY_LATER("file_errors", "ссылки в пути ведут по кругу")},
    {EFBIG, SAY_LATER("file_errors", "файл слишком велик"),
     SAY_LATER("file_errors", "файл слишком велик для этого диска")},
    {EOVERFLOW, SAY_LATER("file_errors", "файл слишком велик")},
    {EIO, SAY_LATER("file_errors", "сбой диска")},
    {EREMOTEIO, SAY_LATER("file_errors", "сбой диска")},
    {EINVAL, SAY_LATER("file_errors", "недопустимое имя")},
    {EILSEQ, SAY_LATER("file_errors", "недопустимое имя")},
    {EBUSY, SAY_LATER("file_errors", "файл занят")},
    {ETXTBSY, SAY_LATER("file_errors", "файл занят")},
    {EAGAIN, SAY_LATER("file_errors", "файл временно занят")},
    {EINTR, SAY_LATER("file_errors", "прервано системой")},
    {EMFILE, SAY_LATER("file_errors", "игра открыла слишком много файлов")},
    {ENFILE, SAY_LATER("file_errors", "в системе открыто слишком много файлов")},
    {ENOMEM, SAY_LATER("file_errors", "не хватает памяти")},
    {ENOBUFS, SAY_LATER("file_errors", "не хватает памяти")},
    {EXDEV, SAY_LATER("file_errors", "файл нельзя перенести на другой диск")},
    {EMLINK, SAY_LATER("file_errors", "слишком много ссылок на файл")},
    {EEXIST, SAY_LATER("file_errors", "файл уже есть")},
    {ENOTEMPTY, SAY_LATER("file_errors", "папка не пуста")},
    {ENXIO, SAY_LATER("file_errors", "устройство не найдено")},
    {ENODEV, SAY_LATER("file_errors", "устройство не найдено")},
    {ENOMEDIUM, SAY_LATER("file_errors", "в устройстве нет диска")},
    {EOPNOTSUPP, SAY_LATER("file_errors", "диск этого не умеет")},
    {ESTALE, SAY_LATER("file_errors", "сетевой диск потерял файл")},
    {ETIMEDOUT, SAY_LATER("file_errors", "диск не ответил вовремя")},
    {ENOTCONN, SAY_LATER("file_errors", "сетевой диск не подключён")},
    {ENETDOWN, SAY_LATER("file_errors", "сеть недоступна")},
    {ENETUNREACH, SAY_LATER("file_errors", "сеть недоступна")},
}};

}  // namespace

// Folder cases are tried first, then the table, then the bare number. For write_file, EFBIG has
// its own phrase, "файл слишком велик для этого диска", while ENOSPC has none and gives the
// reading one, "нет места на диске".
std::string file_error_cause(int error_number, FileAction action) {
    // This has to precede the loop, where the ENOENT row would speak of a file.
    if (action == FileAction::read_folder && error_number == ENOENT)
        return words::say("file_errors", "папка не найдена");
    // The table's ENOTDIR phrase blames a part of the path; for a folder being read, the answer is
    // about the path itself.
    if (action == FileAction::read_folder && error_number == ENOTDIR)
        return words::say("file_errors", "это не папка");
    // The scan stops at the first match, so each number needs just one row.
    for (const Cause& cause : kCauses) {
        // The null test on the writing phrase keeps a null pointer from reaching words::say. A
        // folder being read takes the reading phrase, as a file does.
        if (cause.error_number == error_number)
            return words::say("file_errors", action == FileAction::write_file && cause.writing
                                                 ? cause.writing
                                                 : cause.reading);
    }
    // The number goes in after the phrase is fetched, so a single phrase with its %1 serves all
    // unlisted numbers.
    return words::say("file_errors", "системная ошибка %1").arg(error_number);
}

// Compares with five fixed numbers and does not look at the table, so a new row there changes
// nothing here. EACCES, EIO and EBUSY give false.
bool drive_not_ready(int error_number) {
    return error_number == ENOENT || error_number == ENOTDIR || error_number == ENOMEDIUM ||
           error_number == ENXIO || error_number == ENODEV;
}

}  // namespace ui
