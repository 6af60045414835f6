/*
 * Drives a real routine editor widget with simulated clicks and keys, and checks what reaches the
 * settings file. The editor works directly on the step list inside a live timer logic, and its
 * signals call the logic's handlers, so an edit travels from the widget through the logic to disk.
 * The checks read that file back or look at the visible child widgets. The fixture must build the
 * logic before pointing the editor at its steps, and widgets have to be looked up again after a
 * click that rebuilds the rows.
 */
#include "dialog_fixture.h"
#include "ui/routine_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// An editor on the routine of a started timer whose every edit goes through the screen's handler.
class RoutineEditorTest : public ::testing::Test {
protected:
    std::filesystem::path cfg_path() const { return folder.path / "mirabouche" / "mirabouche.cfg"; }

    RoutineEditor& editor_for(std::vector<RoutineStep> steps, bool routine_on = false)
    {
        // A repeated call destroys the former logic together with the step list the editor points
        // to, so the pointer below must be set again before the rebuild.
        logic.emplace(hooks, SettingsFile(cfg_path()));
        logic->start();
        TimerLogic& l = *logic;
        // The routine is put straight into the loaded settings, so whatever an earlier call in the
        // same test left in the file has no influence on the rows.
        l.cfg().routine = std::move(steps);
        l.cfg().routine_on = routine_on;
        editor.steps = &l.cfg().routine;
        // These connections have no receiver object, so they last as long as the editor or until
        // disconnected. A second call adds another handler to the same editor, which is why the
        // looping tests disconnect changed after each case.
        QObject::connect(&editor, &RoutineEditor::changed, [&l] { l._on_routine_changed(); });
        QObject::connect(&editor, &RoutineEditor::step_removed, [&l](int i) { l._on_step_removed(i); });
        editor.rebuild();
        editor.resize(900, 600);
        editor.show();
        settle();
        return editor;
    }

    // The rows that a rebuild dropped leave at the end of the frame.
    static void settle()
    {
        QCoreApplication::processEvents();
        // Processing events alone does not reliably carry out deleteLater when no outer event loop
        // runs, so the deferred deletions are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Visibility is judged relative to the editor, so hidden children are left out. Tests index
    // the result as row order: entry 1 is the second row's widget.
    template <typename W> std::vector<W*> shown() const
    {
        std::vector<W*> found;
        for (W* w : editor.findChildren<W*>())
            if (w->isVisibleTo(&editor))
                found.push_back(w);
        return found;
    }
    std::vector<QPushButton*> buttons(const QString& tip) const
    {
        std::vector<QPushButton*> found;
        for (QPushButton* b : shown<QPushButton>())
            if (b->toolTip() == tip)
                found.push_back(b);
        return found;
    }
    // Null when no visible button has that text, which is what ends the loop that adds steps up to
    // the limit.
    QPushButton* add_button() const
    {
        for (QPushButton* b : shown<QPushButton>())
            if (b->text() == "+ Ajouter une étape")
                return b;
        return nullptr;
    }
    void click(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> found;
        for (QLabel* l : shown<QLabel>())
            if (l->text().endsWith('.'))
                found.push_back(l->text().toStdString());
        return found;
    }
    // Reads the file afresh at each call, so a check on it proves that the edit was written and
    // not merely held in memory.
    Cfg saved() const { return SettingsFile(cfg_path()).load(); }

    TestCatalogue catalogue;
    TempFolder folder;
    RecordingHooks hooks;
    std::optional<TimerLogic> logic;
    QApplication& app = qt_app();
    // Declared last, so it is built once the application object exists, as widgets require, and
    // destroyed before the logic that owns its steps.
    RoutineEditor editor;
};

RoutineStep step(std::string label, int sec = 300, std::string theme = "")
{
    return { std::move(label), sec, std::move(theme) };
}

// A new step is named after its position: the fourth is "Étape 4", the eighth "Étape 8". Deleting
// the front row seven times therefore leaves "Étape 8", whose delete button is disabled.
TEST_F(RoutineEditorTest, AddsUpToEightStepsAndDeletesBackToOneNeverEmpty)
{
    editor_for({ step("Ranger"), step("Bain"), step("Histoire") });
    click(add_button());
    EXPECT_EQ(saved().routine.back(), step("Étape 4", 300, ""));
    while (add_button())
        click(add_button());
    EXPECT_EQ(saved().routine.size(), 8u);
    EXPECT_EQ(buttons("Supprimer l'étape").size(), 8u);

    click(buttons("Supprimer l'étape").front());
    EXPECT_NE(add_button(), nullptr) << "seven steps offer the add button again";
    while (saved().routine.size() > 1)
        click(buttons("Supprimer l'étape").front());
    ASSERT_EQ(buttons("Supprimer l'étape").size(), 1u);
    EXPECT_FALSE(buttons("Supprimer l'étape").front()->isEnabled());
    EXPECT_EQ(saved().routine, std::vector<RoutineStep> { step("Étape 8") });
}

TEST_F(RoutineEditorTest, DeletingTheSecondOfThreeRenumbersTheThird)
{
    editor_for({ step("Ranger"), step("Bain"), step("Histoire") });
    // The spies are attached after the setup, so they count just the signals of the click.
    QSignalSpy removed(&editor, &RoutineEditor::step_removed);
    QSignalSpy changes(&editor, &RoutineEditor::changed);
    click(buttons("Supprimer l'étape")[1]);
    ASSERT_EQ(removed.size(), 1) << "a deletion says which position went";
    EXPECT_EQ(removed[0][0].toInt(), 1);
    EXPECT_EQ(changes.size(), 0) << "in place of changed";
    EXPECT_EQ(numbers(), (std::vector<std::string> { "1.", "2." }));
    EXPECT_EQ(shown<QLineEdit>()[1]->text(), "Histoire");
    EXPECT_EQ(saved().routine, (std::vector<RoutineStep> { step("Ranger"), step("Histoire") }));
}

TEST_F(RoutineEditorTest, ANameKeepsTwentyFourCharactersWrittenAtEveryAcceptedKeystroke)
{
    editor_for({ step("") });
    QLineEdit* name = shown<QLineEdit>().front();
    EXPECT_EQ(name->placeholderText(), "Nom de l'étape");
    QSignalSpy changes(&editor, &RoutineEditor::changed);
    // Thirty characters: keys 1 to 24 each change the name and the file, while keys 25 to 30
    // change neither.
    const std::string typed = "abcdefghijklmnopqrstuvwxyz0123";
    for (size_t k = 0; k < typed.size(); ++k) {
        QTest::keyClick(name, typed[k]);
        EXPECT_EQ(saved().routine[0].label, typed.substr(0, std::min<size_t>(k + 1, 24))) << "after key " << k + 1;
    }
    EXPECT_EQ(changes.count(), 24);
    EXPECT_EQ(name->text().toStdString(), typed.substr(0, 24));
}

// A key that types text, as the window system sends one that makes a whole emoji.
void type(QWidget* w, const QString& text)
{
    // An emoji outside the basic plane takes two UTF-16 units, so it cannot be sent as a single
    // char key; the event carries it as text.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
}

std::string repeated(std::string_view text, int n)
{
    std::string out;
    for (int k = 0; k < n; ++k)
        out += text;
    return out;
}

// Twenty emoji are 40 UTF-16 units, so a limit of 24 units would already have cut them. After the
// backspace 19 remain, and five of the ten further keys fit.
TEST_F(RoutineEditorTest, ANameCountsEmojiAsOneCharacterEachAndABackspaceTakesAWholeOne)
{
    editor_for({ step("") });
    QLineEdit* name = shown<QLineEdit>().front();
    QSignalSpy changes(&editor, &RoutineEditor::changed);
    const std::string smile = "\U0001F600";
    for (int k = 0; k < 20; ++k)
        type(name, QString::fromStdString(smile));
    EXPECT_EQ(name->text().toStdString(), repeated(smile, 20));
    EXPECT_EQ(saved().routine[0].label, repeated(smile, 20));

    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text().toStdString(), repeated(smile, 19));
    EXPECT_EQ(saved().routine[0].label, repeated(smile, 19));

    for (int k = 0; k < 10; ++k)
        type(name, QString::fromStdString(smile));
    EXPECT_EQ(name->text().toStdString(), repeated(smile, 24));
    EXPECT_EQ(saved().routine[0].label, repeated(smile, 24));
    EXPECT_EQ(changes.count(), 20 + 1 + 5) << "the keys past the limit write nothing";
}

// What a paste inserts at the cursor keeps as many of its characters as the rest of the name
// leaves room for.
TEST_F(RoutineEditorTest, APasteKeepsWhatFitsInWholeCharacters)
{
    struct Case {
        std::string label;
        int cursor;
        std::string pasted, want;
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123";
    const std::string full = repeated("x", 23);
    // The room left is 24 minus the characters already there: "ABC" leaves 21, inserted between A
    // and BC. With 23 letters one character fits, so the second emoji is dropped whole, and of the
    // accented text just its first letter stays.
    const Case cases[] = {
        { "", 0, letters, letters.substr(0, 24) },
        { "ABC", 1, letters, "A" + letters.substr(0, 21) + "BC" },
        { full, 23, "\U0001F600\U0001F601", full + "\U0001F600" },
        { full, 0, "\u00E9t\u00E9", "\u00E9" + full },
    };
    for (const Case& c : cases) {
        editor_for({ step(c.label) });
        QLineEdit* name = shown<QLineEdit>().front();
        name->setCursorPosition(c.cursor);
        // Inserts at the cursor as a paste does, without needing the clipboard.
        name->insert(QString::fromStdString(c.pasted));
        EXPECT_EQ(name->text().toStdString(), c.want) << c.label << " + " << c.pasted;
        EXPECT_EQ(saved().routine[0].label, c.want) << c.label << " + " << c.pasted;
        QObject::disconnect(&editor, &RoutineEditor::changed, nullptr, nullptr);
    }
}

TEST_F(RoutineEditorTest, ShorterAndLongerSnapDownToTheListThenStep)
{
    struct Case {
        int sec, d, want;
        const char* shown;
    };
    // A duration off the list first takes a listed value, then moves: 5000 counts as 3600, so
    // shorter gives 2700 and longer stays at 3600. Below the list, 20 counts as 30, so longer
    // gives 60. At either end the value stays put.
    const Case cases[] = {
        { 450, -1, 300, "5 min" },
        { 450, +1, 600, "10 min" },
        { 30, -1, 30, "30 s" },
        { 3600, +1, 3600, "60 min" },
        { 5000, -1, 2700, "45 min" },
        { 5000, +1, 3600, "60 min" },
        { 20, -1, 30, "30 s" },
        { 20, +1, 60, "1 min" },
    };
    for (const Case& c : cases) {
        editor_for({ step("A", c.sec) });
        QSignalSpy changes(&editor, &RoutineEditor::changed);
        click(buttons(c.d < 0 ? "Plus court" : "Plus long").front());
        EXPECT_EQ(saved().routine[0].sec, c.want) << c.sec << " by " << c.d;
        EXPECT_EQ(changes.count(), 1) << "fires also when nothing changed";
        std::vector<std::string> texts;
        for (QLabel* l : shown<QLabel>())
            texts.push_back(l->text().toStdString());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.shown), texts.end()) << c.sec << " by " << c.d;
        // Otherwise the next case's edit would also run this case's handler.
        QObject::disconnect(&editor, &RoutineEditor::changed, nullptr, nullptr);
    }
}

// Minutes are cut, not rounded: 119 s shows as 1 min and 450 s as 7 min.
TEST_F(RoutineEditorTest, AStoredDurationOutsideTheListShowsAsItIs)
{
    editor_for({ step("A", 119), step("B", 450) });
    std::vector<std::string> texts;
    for (QLabel* l : shown<QLabel>())
        texts.push_back(l->text().toStdString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1 min"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "7 min"), texts.end());
}

TEST_F(RoutineEditorTest, AThemeChosenForAStepShowsWhenThatStepRuns)
{
    // The logic is empty until the editor is set up, so the reference is taken after that call.
    // The first step has no theme of its own; the second names one that does not exist.
    TimerLogic& l = [&]() -> TimerLogic& {
        editor_for({ step("A", 60), step("B", 60, "gone") }, true);
        return *logic;
    }();
    l._goto_step(0, false);
    QComboBox* second = shown<QComboBox>()[1];
    EXPECT_EQ(second->currentText(), "Thème actuel") << "an id the catalogue lacks";
    EXPECT_EQ(second->width(), 250);

    QTest::mouseClick(second, Qt::LeftButton);
    QAbstractItemView* menu = second->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->window()));
    // A release sooner than a double click after the opening press is taken as part of it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const int soleil = second->findData(QString("soleil"));
    // Rules out both -1, for an id not found, and the first entry.
    ASSERT_GT(soleil, 0);
    // The rectangle is in viewport coordinates, so the click must go to the viewport and not to
    // the list itself.
    const QRect item = menu->visualRect(menu->model()->index(soleil, 0));
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(saved().routine[1].theme, "soleil");
    EXPECT_EQ(l._state().theme, "mouse") << "the first step keeps the chosen theme";
    l._goto_step(1, true);
    EXPECT_EQ(l._state().theme, "soleil");
}

}
