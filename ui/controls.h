// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ui/geometry.h"

namespace ui {

class Form;

enum class ControlKind {
    button,
    text_field,
    label,
    frame,
    check_box,
    option_button,
    picture,
    line,
    drive_list,
    dir_list,
    file_list,
    chart,
};

// One control of a screen. The model holds its whole state; a backend mirrors it and reports the
// player's actions back through the player_* members.
class Control {
  public:
    Control(Form& form, std::string name, ControlKind kind, Rect rect, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }
    Rect rect() const { return rect_; }
    void set_rect(Rect rect) {
        rect_ = rect;
        changed();
    }

    bool visible() const { return visible_; }
    void set_visible(bool visible);

    // What a screen reader calls the control when its caption does not say it (a field, an unlabelled
    // box); empty for the caption itself.
    const std::string& accessible_name() const { return accessible_name_; }
    void set_accessible_name(std::string name) { accessible_name_ = std::move(name); }

    // The fixed hint that the screen's hint line shows for the control; a toolkit may show it as well.
    const std::string& hint() const { return hint_; }
    void set_hint(std::string hint) { hint_ = std::move(hint); }

    // What a screen reader tells of the control beyond its name, when that is not the hint: it may change.
    const std::string& accessible_description() const { return accessible_description_; }
    void set_accessible_description(std::string description);

    // Raised whenever the mouse pointer moves over the control.
    std::function<void()> on_mouse_move;
    void player_hover();

  protected:
    void changed();
    void raise(const std::function<void()>& handler);

  private:
    Form& form_;
    std::string name_;
    ControlKind kind_;
    Rect rect_;
    Control* container_;
    bool visible_ = true;
    std::string accessible_name_;
    std::string hint_;
    std::string accessible_description_;
};

class Button : public Control {
  public:
    Button(Form& form, std::string name, Rect rect, Control* container, std::string caption);
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);
    // A key that presses the button wherever the focus is on its screen ("PgUp"); empty for none.
    const std::string& shortcut() const { return shortcut_; }
    void set_shortcut(std::string key) { shortcut_ = std::move(key); }
    // A disabled button is greyed, and a click on it does nothing.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    std::function<void()> on_click;
    void player_click();

    // A button may be drawn as a thing of the game (a lever) instead of a plain push button.
    const std::string& drawing() const { return drawing_; }
    void set_drawing(std::string drawing) { drawing_ = std::move(drawing); }

  private:
    std::string caption_;
    std::string drawing_;
    std::string shortcut_;
    bool enabled_ = true;
};

class Label : public Control {
  public:
    Label(Form& form, std::string name, Rect rect, Control* container, std::string caption);
    const std::string& caption() const { return caption_; }
    void set_caption(std::string caption);

  private:
    std::string caption_;
};

// A frame groups controls under a caption; controls placed in it name it as their container.
class Frame : public Control {
  public:
    Frame(Form& form, std::string name, Rect rect, Control* container, std::string caption);
    const std::string& caption() const { return caption_; }

  private:
    std::string caption_;
};

struct TextFieldStyle {
    bool read_only = true;
    bool multi_line = false;
    bool border = true;
    bool window_background = false;  // drawn on the window's colour instead of a field's
    bool figure = false;             // shows a number: right-aligned, so that a column's digits line up
};

class TextField : public Control {
  public:
    TextField(Form& form, std::string name, Rect rect, Control* container, TextFieldStyle style);
    const std::string& text() const;
    void set_text(std::string text);
    // The number as plain decimal text; a field that shows that number already is left as it is.
    void set_number(std::int64_t number);

    const TextFieldStyle& style() const { return style_; }
    void set_read_only(bool read_only);

    std::function<void()> on_change;
    void player_type(std::string text);

  private:
    // A number is kept as it is and written out only when someone reads the text: most fields that the
    // season's end rewrites are on hidden screens.
    mutable std::string text_;
    std::optional<std::int64_t> shown_number_;
    mutable bool text_pending_ = false;
    TextFieldStyle style_;
};

// A player's click flips the mark and raises Click; setting the mark from code raises Click at once,
// nested in the setting code, and only when the mark really changes.
class CheckBox : public Control {
  public:
    CheckBox(Form& form, std::string name, Rect rect, Control* container, std::string caption);
    const std::string& caption() const { return caption_; }
    bool checked() const { return checked_; }
    // The mark as the game shows it: a change from code raises no Click, so showing never acts.
    void set_checked(bool checked);

    std::function<void()> on_click;
    // The player's click flips the mark, then raises Click.
    void player_click();

  private:
    std::string caption_;
    bool checked_ = false;
};

// Option buttons sharing a container select one at a time.
class OptionButton : public Control {
  public:
    OptionButton(Form& form, std::string name, Rect rect, Control* container, std::string caption);
    const std::string& caption() const { return caption_; }
    bool selected() const { return selected_; }
    void select();

    std::function<void()> on_click;
    void player_click();

  private:
    std::string caption_;
    bool selected_ = false;
};

// What a picture shows beyond its drawing's fixed lines, its places numbered as the drawing numbers them: the
// places marked (the cells a bet lies on) and the one place picked out (where the wheel stopped).
struct PictureMarks {
    std::vector<int> marked;
    std::optional<int> picked;
    bool operator==(const PictureMarks&) const = default;
};

// A drawing of the project's own, named by its key; a backend knows how to paint each key.
class Picture : public Control {
  public:
    Picture(Form& form, std::string name, Rect rect, Control* container, std::string drawing);
    const std::string& drawing() const { return drawing_; }
    const PictureMarks& marks() const { return marks_; }
    void set_marks(PictureMarks marks);

  private:
    std::string drawing_;
    PictureMarks marks_;
};

class Line : public Control {
  public:
    Line(Form& form, std::string name, Rect rect, Control* container);
};

// The three lists that choose a file. Their items come from the file system and are its own bytes, which
// a backend shows decoded (shown_name); what ties the lists together is up to the screen's handlers.
class DriveList : public Control {
  public:
    DriveList(Form& form, std::string name, Rect rect, Control* container);
    const std::vector<std::string>& items() const { return items_; }
    const std::string& drive() const { return drive_; }
    void refresh();
    void set_drive(std::string drive);

    std::function<void()> on_change;
    bool player_pick(const std::string& item);

  private:
    std::vector<std::string> items_;
    std::string drive_;
};

// A directory that the directory list could not read, and why.
struct DirRefusal {
    std::string path;
    std::error_code why;
};

// Its items are the path's own directories from the root down, then the path's subdirectories.
class DirList : public Control {
  public:
    DirList(Form& form, std::string name, Rect rect, Control* container);
    const std::vector<std::string>& items() const { return items_; }
    std::size_t open_levels() const { return open_levels_; }
    const std::string& path() const { return path_; }
    // Changes the path and raises Change; false, with nothing changed, when the directory cannot be read.
    bool set_path(const std::string& path);
    // The last path that could not be read, and why.
    const DirRefusal& refusal() const { return refusal_; }

    std::function<void()> on_change;
    // Raised when the player picks a directory that cannot be read; the list stays where it was.
    std::function<void()> on_refused;
    bool player_pick(const std::string& item);

  private:
    std::vector<std::string> items_;
    std::size_t open_levels_ = 0;
    std::string path_;
    DirRefusal refusal_;
};

class FileList : public Control {
  public:
    FileList(Form& form, std::string name, Rect rect, Control* container, std::string pattern);
    const std::vector<std::string>& items() const { return items_; }
    const std::string& path() const { return path_; }
    void set_path(const std::string& path);

    std::function<void(const std::string& file_name)> on_click;
    bool player_pick(const std::string& item);

  private:
    void refresh();
    std::vector<std::string> items_;
    std::string path_;
    std::string pattern_;
};

// The name of element `index` of a control array, `t(0)`.
std::string array_element(const std::string& name, int index);

}  // namespace ui
