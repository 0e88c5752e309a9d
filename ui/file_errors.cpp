/*
 * Turns an error number and the action that failed into Russian words for the player. A constant
 * table gives each known number one phrase for reading and one for writing. The lookup settles two
 * folder cases first, then scans the table, and falls back to a phrase with the bare number. The
 * drive test does not use the table and compares the number by itself. Nothing here changes any
 * state, so calls may come in any order.
 */
#include "ui/file_errors.h"

#include <array>
#include <cerrno>

namespace ui {

namespace {

// Both phrases must be set in a row, as either may be returned as a std::string without a null
// test.
struct Cause {
    int error_number;
    const char* reading;
    const char* writing;
};

// The folder's own words are kept apart only where they differ from a file's when reading. Any other
// refusal keeps its number, for whoever the player asks.
constexpr std::array<Cause, 37> kCauses{{
    {ENOENT, "файл не найден", "нет такой папки"},
    {EACCES, "нет прав на чтение", "нет прав на запись"},
    {EPERM, "нет прав на чтение", "нет прав на запись"},
    {EROFS, "диск только для чтения", "диск только для чтения"},
    {ENOSPC, "нет места на диске", "нет места на диске"},
    {EDQUOT, "нет места на диске", "нет места на диске"},
    {EISDIR, "это каталог, а не файл", "это папка"},
    {ENOTDIR, "часть пути — не папка", "часть пути — не папка"},
    {ENAMETOOLONG, "слишком длинное имя", "слишком длинное имя"},
    {ELOOP, "ссылки в пути ведут по кругу", "ссылки в пути ведут по кругу"},
    {EFBIG, "файл слишком велик", "файл слишком велик для этого диска"},
    {EOVERFLOW, "файл слишком велик", "файл слишком велик"},
    {EIO, "сбой диска", "сбой диска"},
    {EREMOTEIO, "сбой диска", "сбой диска"},
    {EINVAL, "недопустимое имя", "недопустимое имя"},
    {EILSEQ, "недопустимое имя", "недопустимое имя"},
    {EBUSY, "файл занят", "файл занят"},
    {ETXTBSY, "файл занят", "файл занят"},
    {EAGAIN, "файл временно занят", "файл временно занят"},
    {EINTR, "прервано системой", "прервано системой"},
    {EMFILE, "игра открыла слишком много файлов", "игра открыла слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов", "в системе открыто слишком много файлов"},
    {ENOMEM, "не хватает памяти", "не хватает памяти"},
    {ENOBUFS, "не хватает памяти", "не хватает памяти"},
    {EXDEV, "файл нельзя перенести на другой диск", "файл нельзя перенести на другой диск"},
    {EMLINK, "слишком много ссылок на файл", "слишком много ссылок на файл"},
    {EEXIST, "файл уже есть", "файл уже есть"},
    {ENOTEMPTY, "папка не пуста", "папка не пуста"},
    {ENXIO, "устройство не найдено", "устройство не найдено"},
    {ENODEV, "устройство не найдено", "устройство не найдено"},
    {ENOMEDIUM, "в устройстве нет диска", "в устройстве нет диска"},
    {EOPNOTSUPP, "диск этого не умеет", "диск этого не умеет"},
    {ESTALE, "сетевой диск потерял файл", "сетевой диск потерял файл"},
    {ETIMEDOUT, "диск не ответил вовремя", "диск не ответил вовремя"},
    {ENOTCONN, "сетевой диск не подключён", "сетевой диск не подключён"},
    {ENETDOWN, "сеть недоступна", "сеть недоступна"},
    {ENETUNREACH, "сеть недоступна", "сеть недоступна"},
}};

}  // namespace

// The same number can give three answers: ENOENT is "папка не найдена" for read_folder, "файл не
// найден" for read_file and "нет такой папки" for write_file.
std::string file_error_cause(int error_number, FileAction action) {
    // The folder cases must come before the loop: the table has rows for both numbers and would
    // answer with a file's words.
    if (action == FileAction::read_folder && error_number == ENOENT) return "папка не найдена";
    if (action == FileAction::read_folder && error_number == ENOTDIR) return "это не папка";
    // The first matching row wins, so a second row for the same number would never be reached.
    for (const Cause& cause : kCauses) {
        // Reading a folder shares the reading phrase here: EACCES gives "нет прав на чтение".
        if (cause.error_number == error_number)
            return action == FileAction::write_file ? cause.writing : cause.reading;
    }
    return "системная ошибка " + std::to_string(error_number);
}

// Numbers outside these five, such as EACCES or EIO, give false, and so does 0.
bool drive_not_ready(int error_number) {
    return error_number == ENOENT || error_number == ENOTDIR || error_number == ENOMEDIUM ||
           error_number == ENXIO || error_number == ENODEV;
}

}  // namespace ui
