#include "ui/step_chips.h"

#include "art/sprites.h"
#include "timer/timer_logic.h"
#include "ui/art_images.h"
#include "ui/box_styles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <numeric>

namespace {
constexpr int SPACING = 8;
// Fewer letters than this before the "…" cannot tell one step from the next.
constexpr int FEWEST_LETTERS = 3;

// The name cut to width and ended with "…", or the step's number when not even a few of its
// letters fit.
QString shortened(const QFontMetrics& fm, const QString& name, const QString& number, int width)
{
    const QString cut = fm.elidedText(name, Qt::ElideRight, width);
    // Where not even "…" fits, the cut is empty.
    const QString kept = cut.isEmpty() ? cut : cut.chopped(1);
    return kept.trimmed().size() >= FEWEST_LETTERS ? cut : number;
}
}

StepChips::StepChips(QWidget* parent)
    : QWidget(parent)
    , _row(new QHBoxLayout(this))
{
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(SPACING);
    hide();
}

QSize StepChips::minimumSizeHint() const
{
    return { 0, QWidget::minimumSizeHint().height() };
}

void StepChips::rebuild(const TimerLogic& logic)
{
    while (QLayoutItem* item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _chips.clear();
    setVisible(logic._routine());
    if (!logic._routine())
        return;
    const PaletteColors& pal = logic._pal();
    _row->addStretch(1);
    for (const TimerLogic::Chip& chip : logic.chips()) {
        const QString number = QString::number(_chips.size() + 1);
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("chip"));
        const QString full = QString::fromUtf8(chip.name);
        box->setToolTip(full);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto* name = new QLabel(full);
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
        _chips.push_back({ box, name, full, number, chip.state == TimerLogic::ChipState::Current });
    }
    _row->addStretch(1);
    _fit();
}

void StepChips::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    _fit();
}

void StepChips::_fit()
{
    if (_chips.empty())
        return;
    // What each name needs, and what its chip needs around it.
    std::vector<int> need, floor;
    int around = SPACING * (int(_chips.size()) - 1);
    for (const Chip& c : _chips) {
        c.box->ensurePolished();
        c.name->ensurePolished();
        c.name->setText(c.full);
        const QFontMetrics fm = c.name->fontMetrics();
        need.push_back(fm.horizontalAdvance(c.full));
        floor.push_back(std::min(need.back(), fm.horizontalAdvance(c.number)));
        // A label asks for a little more than its text's advance, for the bearings of its glyphs.
        around += c.box->sizeHint().width() - need.back();
    }
    int room = width() - around;
    if (std::accumulate(need.begin(), need.end(), 0) > room)
        _shorten(need, floor, room);
    // The chips take their names' new widths now: left to the event loop, they would keep their
    // old ones for a pass, and a paint in between would show the names cut.
    for (const Chip& c : _chips)
        c.box->layout()->activate();
    _row->activate();
}

void StepChips::_shorten(const std::vector<int>& need, const std::vector<int>& floor, int room)
{
    std::vector<int> given(_chips.size(), 0);
    auto current = std::find_if(_chips.begin(), _chips.end(), [](const Chip& c) { return c.current; });
    if (current != _chips.end()) {
        const size_t i = size_t(current - _chips.begin());
        const int others = std::accumulate(floor.begin(), floor.end(), 0) - floor[i];
        given[i] = std::clamp(room - others, floor[i], need[i]);
        room -= given[i];
    }
    // The others share what is left evenly, the short names giving up what they do not need.
    std::vector<size_t> order;
    for (size_t i = 0; i < _chips.size(); ++i)
        if (!_chips[i].current)
            order.push_back(i);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return need[a] < need[b]; });
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        given[i] = std::clamp(room / int(order.size() - k), 0, need[i]);
        room -= given[i];
    }
    for (size_t i = 0; i < _chips.size(); ++i) {
        const Chip& c = _chips[i];
        if (given[i] < need[i])
            c.name->setText(shortened(c.name->fontMetrics(), c.full, c.number, given[i]));
    }
}
