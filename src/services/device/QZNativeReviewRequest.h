#pragma once

#include "core/Log.h"
#include "core/QZSingleton.h"

namespace brivolt {

class QZNativeReviewRequest final : public QZSingleton<QZNativeReviewRequest> {
public:
    /// Whether the system will ask the player for a review. This one cannot, so the game has to.
    bool RequestReview() {
        Log::Black("[QZNativeReviewRequest] RequestReview");
        return false;
    }
};

}  // namespace brivolt
