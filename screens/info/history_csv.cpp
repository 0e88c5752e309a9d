#include "screens/info/history_csv.h"

#include "game/history_fields.h"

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

std::optional<WriteFailure> write_history_csv(const std::string& path, const History& history) {
    return write_file(path, history_csv(history));
}
