/*
 * Builds a text field's context menu from the field's state at the moment of opening, and wires
 * each entry straight to the matching QLineEdit slot.
 */
#include "ui/text_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

void open_text_menu(QLineEdit& field, const QPoint& at)
{
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
    auto* menu = new QMenu(&field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !field.isReadOnly();
    // Text masked or hidden by the echo mode can be neither cut nor copied, though it can still be
    // deleted.
    const bool shown = field.echoMode() == QLineEdit::Normal;
    const bool selected = field.hasSelectedText();
    const auto entry = [&](const char* text, bool enabled, auto act) {
        menu->addAction(QString::fromUtf8(text), &field, act)->setEnabled(enabled);
    };
    entry("Annuler", field.isUndoAvailable(), &QLineEdit::undo);
    entry("Rétablir", field.isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    entry("Couper", editable && selected && shown, &QLineEdit::cut);
    entry("Copier", selected && shown, &QLineEdit::copy);
    entry("Coller", editable && !QGuiApplication::clipboard()->text().isEmpty(), &QLineEdit::paste);
    entry("Supprimer", editable && selected, &QLineEdit::del);
    menu->addSeparator();
    entry("Tout sélectionner", !field.text().isEmpty() && field.selectedText() != field.text(), &QLineEdit::selectAll);
    menu->popup(at);
}
