// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/automation.h"
#include "ui/backend.h"
#include "ui/qt/window_layout.h"
#include "ui/qt/window_placement_homes.h"

class QEventLoop;
class QObject;
class QWidget;

namespace ui::qt {

class DockHost;
class FormWindow;
class LostWindows;
class SavedPlaces;

// The backend of the game: every screen is a real window with real widgets and real nested modal
// loops. An automation, when given, plays it through those widgets.
class QtBackend final : public Backend {
  public:
    explicit QtBackend(Automation* automation = nullptr);
    ~QtBackend() override;

    void form_created(Form& form) override;
    void form_discarded(Form& form) override;
    void form_changed(Form& form) override;
    void control_changed(Control& control) override;
    void form_raised(Form& form) override;
    void run_modal(Form& form) override;
    void end_modal_run(Form& form) override;
    void message_box(const std::string& text, const std::string& title, Icon icon) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override;
    std::optional<std::string> save_file_box(const std::string& title,
                                             const std::string& suggested_name) override;
    void program_ended() override;

    // The places of the windows are read from the player's settings, where those that still lie on a screen
    // of this desktop are taken, and written there as the windows close (the program's end closes them all).
    void keep_places_across_runs(std::unique_ptr<SavedPlaces> saved);

    // Chosen before the main window first opens; switch_layout changes it while the game runs.
    void use_layout(WindowLayout layout) { layout_ = layout; }
    WindowLayout layout() const { return layout_; }
    // The screens open beside the main screen move into the other layout, each as it was.
    void switch_layout(WindowLayout layout);
    // The main screen's menu (its right click) offers the layout under `text`; `chosen` keeps the choice.
    void offer_layout_choice(const QString& text, std::function<void(WindowLayout)> chosen);

    // Whether the player sees the screen as shown: its window in view, or put aside with the main window
    // while the game-over screen is up.
    bool shows(const Form& form) const;

    // The window of a screen if it has been built; window_for builds it first if need be.
    FormWindow* window_of(const Form& form) const;
    FormWindow& window_for(Form& form);

  private:
    FormWindow* kept_window(Form& form);
    void keep_or_delete(const Form& form, FormWindow* window);
    void open_window(FormWindow& window);
    void close_window(FormWindow& window);
    // In view as far as its layout goes, and out of view; neither tells the screen.
    bool is_open(const FormWindow& window) const;
    void hide_window(FormWindow& window, bool discarded = false);
    // In front with the keyboard, brought back from an icon.
    void bring_forward(FormWindow& window);
    bool in_dock_layout(const FormWindow& window) const;
    void open_docked(FormWindow& window);
    void open_floating(FormWindow& window);
    DockHost& dock_host();
    void save_arrangement() const;
    // The main window moved: every screen at its home beside it moves with it.
    void follow_main(const FormWindow& main, bool moved);
    void watch_main_moves(FormWindow& main);
    // While the main window is hidden, the companions are put aside with it.
    void put_aside_companions();
    void bring_back_companions();
    void add_layout_choice(FormWindow& main);
    void open_when_framed(FormWindow& main, const std::vector<Form*>& companions);
    void place(FormWindow& window);
    void place_modal(FormWindow& window, QSize outer, const QRect& room);
    QPoint home(const FormWindow& window, const FormWindow& main, QSize outer, const QRect& room) const;
    void remember_place(const FormWindow& window);
    void put_back(FormWindow& window, const QRect& client, QSize outer, const QRect& room);
    // The screen that a box or a modal screen belongs to: the innermost modal screen shown, else the
    // screen the player last clicked or typed in, else the active screen, else the main screen.
    QWidget* raiser(const QWidget* except = nullptr) const;
    // What a modal screen centres over: its raiser, or the main window while that is hidden.
    const QWidget* centre_of(const QWidget* raiser) const;
    FormWindow* main_window() const;
    // A window destroyed from outside: a box is cancelled, a screen closed as by the player, and a screen
    // that stays shown after that gets a new window.
    void window_lost(QWidget& widget);

    Automation* automation_;
    std::map<const Form*, FormWindow*> windows_;
    // The windows of discarded screens whose style keeps them for the next instance, by screen name.
    std::map<std::string, FormWindow*> kept_;
    std::map<const Form*, QEventLoop*> loops_;
    // Within one run a screen comes back where the player left it, the main screen across a restart too:
    // the window's own rectangle, without the frame.
    std::map<std::string, QRect> places_;
    std::unique_ptr<SavedPlaces> saved_places_;
    // A screen the player has not moved is not remembered: it opens at its home beside the main window.
    WindowHomes homes_;
    // The first screen shown without a modal run is the main screen.
    std::string main_name_;
    std::map<const FormWindow*, QPointer<QWidget>> raisers_;
    QPointer<QWidget> last_input_;
    WindowLayout layout_ = WindowLayout::floating;
    std::unique_ptr<DockHost> host_;
    std::vector<const Form*> put_aside_;
    std::unique_ptr<QObject> main_move_watch_;
    QPoint main_at_;
    bool main_framed_ = false;
    QString layout_choice_text_;
    std::function<void(WindowLayout)> layout_chosen_;
    std::unique_ptr<QObject> input_watch_;
    std::unique_ptr<LostWindows> lost_windows_;
};

}  // namespace ui::qt
