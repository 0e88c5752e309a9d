/*
 * Names in Russian what stands at a path when its mode is not a regular file's; a regular file
 * gives nothing.
 */
#include "game/files/not_a_file.h"

#include <sys/stat.h>

std::optional<std::string> not_a_file(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "это каталог, а не файл";
    if (S_ISFIFO(mode)) return "это канал, а не файл";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "это устройство, а не файл";
    if (S_ISSOCK(mode)) return "это сокет, а не файл";
    return "это не обычный файл";
}
