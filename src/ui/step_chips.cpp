#include "ui/step_chips.h"

#include "art/sprites.h"
#include "timer/timer_logic.h"
#include "ui/art_images.h"
#include "ui/box_styles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

StepChips::StepChips(QWidget* parent)
    : QWidget(parent)
    , _row(new QHBoxLayout(this))
{
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(8);
    hide();
}

void StepChips::rebuild(const TimerLogic& logic)
{
    while (QLayoutItem* item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    setVisible(logic._routine());
    if (!logic._routine())
        return;
    const PaletteColors& pal = logic._pal();
    for (const TimerLogic::Chip& chip : logic.chips()) {
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("chip"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto* name = new QLabel(QString::fromUtf8(chip.name));
        switch (chip.state) {
        case TimerLogic::ChipState::Current:
            box->setStyleSheet(chip_style(logic.accent(), pal.ink, 6));
            name->setStyleSheet(QStringLiteral("font-size: 30px; color: white;"));
            break;
        case TimerLogic::ChipState::Pending:
            box->setStyleSheet(chip_style(pal.btn, pal.ink, 4));
            name->setStyleSheet(QStringLiteral("font-size: 24px; color: %1;").arg(css_color(pal.ink)));
            break;
        case TimerLogic::ChipState::Done: {
            box->setStyleSheet(chip_style(pal.bg, pal.ink.with_alpha(0.35f), 4));
            name->setStyleSheet(QStringLiteral("font-size: 24px; color: %1;").arg(css_color(pal.ink.with_alpha(0.5f))));
            auto* star = new QLabel;
            const Image& sprite = *Sprites::get_img("star");
            star->setPixmap(QPixmap::fromImage(
                to_qimage(sprite.resized(sprite.width() * 4, sprite.height() * 4, Interpolation::Nearest))));
            row->addWidget(star);
            break;
        }
        }
        row->addWidget(name);
        _row->addWidget(box);
    }
}
