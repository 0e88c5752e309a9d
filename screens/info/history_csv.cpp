#include "screens/info/history_csv.h"

#include <fstream>

#include "core/history_fields.h"

std::string history_csv(const History& history) {
    std::string table = "Сезон";
    for (const HistoryField& field : history_fields()) table += "," + field.caption;
    table += "\n";
    for (const Snapshot& snap : history.snapshots()) {
        table += season_label(snap);
        for (const HistoryField& field : history_fields()) table += "," + std::to_string(field.value(snap));
        table += "\n";
    }
    return table;
}

std::optional<std::string> write_history_csv(const std::string& path, const History& history) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "файл не открылся для записи";
    file << history_csv(history);
    file.close();
    if (!file) return "файл не записался до конца";
    return std::nullopt;
}
