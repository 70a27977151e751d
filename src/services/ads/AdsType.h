/*
 * Tells kinds of ad apart; Undefined stands until one is set.
 */
#pragma once

namespace brivolt {

enum class AdsType { Undefined = -1, Rewarded = 0, Interstitial = 1, Banner = 2 };

}  // namespace brivolt
