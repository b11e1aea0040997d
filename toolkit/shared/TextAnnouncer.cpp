/*
 * Merges writes: each replaces the pending text, and a new task is scheduled only when none is
 * waiting.
 */
#include "toolkit/shared/TextAnnouncer.h"

#include <utility>

namespace radix::toolkit {

TTextAnnouncer::TTextAnnouncer(TRunLater runLater, TAnnounce announce)
    : runLater_(std::move(runLater)), announce_(std::move(announce)) {}

void TTextAnnouncer::Written(const std::string& text) {
    pending_ = text;
    if (!scheduled_) {
        scheduled_ = true;
        runLater_([this] { AnnouncePending(); });
    }
}

void TTextAnnouncer::AnnouncePending() {
    // Cleared before announcing, so a write made during the announcement schedules a task of its
    // own.
    scheduled_ = false;
    if (!pending_.empty()) {
        announce_(pending_);
    }
}

} // namespace radix::toolkit
