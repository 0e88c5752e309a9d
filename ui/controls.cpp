// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/number_text.h"
#include "ui/backend.h"
#include "ui/form.h"
#include "ui/program.h"
#include "ui/volumes.h"

namespace ui {

namespace fs = std::filesystem;

// Holds the state of a screen's controls and passes changes on in two directions: changed tells
// the backend, and raise runs the screen's handler. Setters store the new value before they do
// either, so whoever is told reads the new state. The player_* members for typing, marking and
// picking go through the same setters as code does. Option buttons reach the others of their group
// through the form, and the file lists read the file system when they are built or moved.
Control::Control(Form& form, std::string name, ControlKind kind, Rect rect, Control* container)
    : form_(form), name_(std::move(name)), kind_(kind), rect_(rect), container_(container) {}

void Control::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

void Control::set_accessible_description(std::string description) {
    if (accessible_description_ == description) return;
    accessible_description_ = std::move(description);
    changed();
}

void Control::player_hover() {
    raise(on_mouse_move);
}

void Control::changed() {
    // Until the form is live the backend hears nothing, so constructors may call functions that
    // end here.
    if (form_.live()) Program::current().backend().control_changed(*this);
}

void Control::raise(const std::function<void()>& handler) {
    // A handler may discard its own screen; the instance lives on until the handler returns.
    if (!handler) return;
    // Locking the weak pointer gives an empty one when no shared_ptr owns the form, where
    // shared_from_this would throw; the handler runs either way.
    const auto keep = form_.weak_from_this().lock();
    handler();
}

Button::Button(Form& form, std::string name, Rect rect, Control* container, std::string caption)
    : Control(form, std::move(name), ControlKind::button, rect, container), caption_(std::move(caption)) {}

void Button::set_caption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}

void Button::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Button::player_click() {
    if (enabled_) raise(on_click);
}

Label::Label(Form& form, std::string name, Rect rect, Control* container, std::string caption)
    : Control(form, std::move(name), ControlKind::label, rect, container), caption_(std::move(caption)) {}

void Label::set_caption(std::string caption) {
    caption_ = std::move(caption);
    changed();
}

Frame::Frame(Form& form, std::string name, Rect rect, Control* container, std::string caption)
    : Control(form, std::move(name), ControlKind::frame, rect, container), caption_(std::move(caption)) {}

TextField::TextField(Form& form, std::string name, Rect rect, Control* container, TextFieldStyle style)
    : Control(form, std::move(name), ControlKind::text_field, rect, container), style_(style) {}

const std::string& TextField::text() const {
    form().bring_up_to_date();
    if (text_pending_) {
        // A pending text implies a held number: set_number sets both, and set_text comes through
        // here, which clears the flag, before it drops the number.
        text_ = base::figure_text(*shown_number_);
        text_pending_ = false;
    }
    return text_;
}

void TextField::set_text(std::string text) {
    const bool same = this->text() == text;
    // The number goes even when the text is the same, since the field was now given text; the next
    // set_number compares with that text instead.
    shown_number_.reset();
    if (same) return;
    text_ = std::move(text);
    changed();
    raise(on_change);
}

void TextField::set_number(std::int64_t number) {
    form().bring_up_to_date();
    if (shown_number_ == number) return;
    // A field whose text already reads like the number only takes the number over: nothing visible
    // changes, so neither the backend nor the handler is told.
    if (!shown_number_ && text() == base::figure_text(number)) {
        shown_number_ = number;
        return;
    }
    shown_number_ = number;
    // The text is written out when it is next read, be it by the handler raised below or much
    // later. Several numbers set in between cost one conversion.
    text_pending_ = true;
    changed();
    raise(on_change);
}

void TextField::set_read_only(bool read_only) {
    style_.read_only = read_only;
    changed();
}

void TextField::player_type(std::string text) {
    set_text(std::move(text));
}

CheckBox::CheckBox(Form& form, std::string name, Rect rect, Control* container, std::string caption)
    : Control(form, std::move(name), ControlKind::check_box, rect, container), caption_(std::move(caption)) {}

void CheckBox::set_checked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed();
}

void CheckBox::player_click() {
    set_checked(!checked_);
    raise(on_click);
}

OptionButton::OptionButton(Form& form, std::string name, Rect rect, Control* container, std::string caption)
    : Control(form, std::move(name), ControlKind::option_button, rect, container),
      caption_(std::move(caption)) {}

void OptionButton::select() {
    // The others are switched off before this one goes on, so a handler or backend told midway
    // does not see two selected in a group. Buttons without a container form a group of their own
    // on the form.
    for (const auto& other : form().controls()) {
        if (other.get() == this || other->kind() != ControlKind::option_button) continue;
        auto& option = static_cast<OptionButton&>(*other);
        if (option.container() == container() && option.selected_) {
            option.selected_ = false;
            option.changed();
        }
    }
    if (selected_) return;
    selected_ = true;
    changed();
}

void OptionButton::player_click() {
    select();
    // Raised even when the button was selected already and select changed nothing.
    raise(on_click);
}

Picture::Picture(Form& form, std::string name, Rect rect, Control* container, std::string drawing)
    : Control(form, std::move(name), ControlKind::picture, rect, container), drawing_(std::move(drawing)) {}

void Picture::set_marks(PictureMarks marks) {
    if (marks == marks_) return;
    marks_ = std::move(marks);
    changed();
}

Line::Line(Form& form, std::string name, Rect rect, Control* container)
    : Control(form, std::move(name), ControlKind::line, rect, container) {}

DriveList::DriveList(Form& form, std::string name, Rect rect, Control* container)
    : Control(form, std::move(name), ControlKind::drive_list, rect, container) {
    // The roots must be filled in first, as volume_of is given them to find the current
    // directory's drive.
    refresh();
    std::error_code error;
    drive_ = volume_of(fs::current_path(error).string(), items_);
}

void DriveList::refresh() {
    items_ = volume_roots();
    changed();
}

void DriveList::set_drive(std::string drive) {
    if (drive_ == drive) return;
    drive_ = std::move(drive);
    changed();
    raise(on_change);
}

bool DriveList::player_pick(const std::string& item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
    // Picking the drive already set gives true but raises nothing, because set_drive stops at an
    // equal value.
    set_drive(item);
    return true;
}

namespace {

std::vector<std::string> directory_entries(const fs::path& dir, bool directories, std::error_code& error) {
    std::vector<std::string> names;
    // Incrementing with an error code keeps a failure from throwing. The loop then ends with the
    // names gathered so far, and the caller learns of it through error.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from error so that one entry whose kind cannot be told is passed over without
        // ending the listing.
        std::error_code kind_error;
        const bool is_dir = it->is_directory(kind_error);
        if (directories ? is_dir : it->is_regular_file(kind_error))
            names.push_back(it->path().filename().string());
    }
    // The file system gives entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

bool matches_pattern(const std::string& name, const std::string& pattern) {
    // Patterns of the form "*.ext", matched without regard to letter case as the file dialogs do.
    if (pattern.empty() || pattern == "*" || pattern == "*.*") return true;
    // A pattern without a leading star must equal the name exactly, letter case included.
    if (pattern.size() < 2 || pattern[0] != '*') return name == pattern;
    const std::string tail = pattern.substr(1);
    // For "*.txt" the tail is ".txt", so "A.TXT" matches; the shorter name "txt" would put the
    // start of the comparison before its first character.
    if (name.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), name.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

DirList::DirList(Form& form, std::string name, Rect rect, Control* container)
    : Control(form, std::move(name), ControlKind::dir_list, rect, container) {
    std::error_code error;
    // No handler can be assigned yet, so the change that set_path raises here reaches nobody.
    set_path(fs::current_path(error).string());
}

namespace {

// The directory that a path names, links followed, and its subdirectories; or why it cannot be read.
std::error_code read_directory(const std::string& path, fs::path& target, std::vector<std::string>& subs) {
    std::error_code error;
    target = fs::canonical(fs::path(path), error);
    if (error) return error;
    // A plain file gives false without an error, and returning that empty code would read as
    // success, so a reason is supplied.
    if (!fs::is_directory(target, error)) return error ? error : make_error_code(std::errc::not_a_directory);
    // A directory that cannot be listed is refused, never shown as empty.
    subs = directory_entries(target, true, error);
    return error;
}

}  // namespace

bool DirList::set_path(const std::string& path) {
    fs::path target;
    std::vector<std::string> subs;
    // The directory is read into locals first, so a refusal leaves the items and the path as they
    // were.
    if (const std::error_code error = read_directory(path, target, subs)) {
        refusal_ = {path, error};
        return false;
    }
    // From here on only target is read: path may refer to a string inside items_, which this
    // destroys.
    items_.clear();
    // Climbs from the directory to the root, putting each step in front: "/home/user" gives "/",
    // "/home" and "/home/user", so open_levels_ becomes 3. The root is its own parent, and without
    // the test for that the loop would not end.
    for (fs::path step = target; !step.empty(); step = step.parent_path()) {
        items_.insert(items_.begin(), step.string());
        if (step == step.parent_path()) break;
    }
    open_levels_ = items_.size();
    for (const auto& sub : subs) items_.push_back((target / sub).string());
    // Resolved paths are compared, so reading the same directory again, even through a link,
    // renews the subdirectories without raising on_change.
    const bool moved = path_ != target.string();
    path_ = target.string();
    changed();
    if (moved) raise(on_change);
    return true;
}

bool DirList::player_pick(const std::string& item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
    // The pick itself succeeded, so the result stays true; the handler finds the path and the
    // reason in refusal_, filled in by set_path.
    if (!set_path(item)) raise(on_refused);
    return true;
}

FileList::FileList(Form& form, std::string name, Rect rect, Control* container, std::string pattern)
    : Control(form, std::move(name), ControlKind::file_list, rect, container), pattern_(std::move(pattern)) {
    std::error_code error;
    path_ = fs::current_path(error).string();
    refresh();
}

void FileList::set_path(const std::string& path) {
    path_ = path;
    refresh();
    // Needed here because refresh only rebuilds the items and does not tell the backend.
    changed();
}

void FileList::refresh() {
    std::error_code error;
    items_.clear();
    // An error is not passed on: a directory that cannot be opened gives an empty list, where
    // DirList would refuse it.
    for (auto& file : directory_entries(path_, false, error)) {
        if (matches_pattern(file, pattern_)) items_.push_back(std::move(file));
    }
}

bool FileList::player_pick(const std::string& item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
    // Keeps the form alive while the handler runs, as raise does; raise itself takes only handlers
    // without arguments.
    const auto keep = form().weak_from_this().lock();
    if (on_click) on_click(item);
    return true;
}

std::string array_element(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

}  // namespace ui
