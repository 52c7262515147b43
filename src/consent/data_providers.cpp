/*
 * Holds the lookup tables that sort data processors into advertising and other services: full
 * entries for known processors, and bare name fragments for recognising further advertising
 * companies.
 */
#include "consent/data_providers.h"

namespace NimboUserConsent {

// The size is fixed here and in the header: an extra entry does not compile, while a removed one
// leaves an empty entry at the end unless both sizes are lowered. "Firebase" and "Flurry
// Analytics" are also spelled out in kAnalyticsProcessors, so a rename must be made in both
// places.
const std::array<DataProvider, 23> dataProviders = {{
    {"Admob", "r7rvuoyDz", true, "admob"},
    {"Amazon Mobile Ads", "1dArEN3cO", true, "amazon"},
    {"AppLovin", "fHczTMzX8", true, "applovin"},
    {"AppLovin Max SDK", "v324c3_9o", true, "max sdk"},
    {"Facebook Audience Network", "ax0Nljnj2szF_r", true, "audience"},
    {"Facebook SDK", "ocv9HNX_g", true, "facebook sdk"},
    {"Facebook", "1XvFW-Y2k", true, "facebook"},
    {"AdColony", "J64M6DKwx", true, "adcolony"},
    {"InMobi", "ykdq8J5a9MExGT", true, "inmobi"},
    {"Fyber", "H17alcVo_iZ7", true, "fyber"},
    {"Google Ads", "S1_9Vsuj-Q", true, "google ads"},
    {"ironSource", "9dchbL797", true, "ironsource"},
    {"Liftoff", "EMD3qUMa8", true, "liftoff"},
    {"Mintegral SDK", "E6AgqirYV", true, "mintegral"},
    {"Pangle SDK", "HWSNU_Ll1", true, "pangle"},
    {"Engine Ads Network", "hpb62D82I", true, "engine ads"},
    {"Verve HyBid (PubNative)", "5bv4OvSwoXKh-G", true, "verve"},
    {"Vungle", "jk3jF2tpw", true, "vungle"},
    {"Yahoo", "HDgHqlS_c", true, "yahoo"},
    {"Usercentrics Consent Management Platform", "H1Vl5NidjWX", false, "usercentrics consent"},
    {"TallyRun GmbH", "", false, "tallyrun"},
    {"Firebase", "42vRvlulK96R-F", false, "firebase"},
    {"Flurry Analytics", "X5abD8nSKYLKSi", false, "flurry analytics"},
}};

// All fragments are lower case, so a name has to be lowered before it is compared. Some, such as
// "admob", also occur in dataProviders; others, such as "tapjoy", occur only here.
const std::array<std::string_view, 27> possibleAdsPartnames = {
    "adcolony",  "applovin",   "bidmachine", "chartboost", "criteo",     "csj",    "dt exchange",
    "admob",     "ad manager", "hyprmx",     "inmobi",     "ironsource", "line",   "maio",
    "mintegral", "mobilefuse", "mytarget",   "nend",       "ogury",      "smaato", "tapjoy",
    "tencent",   "pangle",     "engine ads", "verve",      "liftoff",    "yandex",
};

}  // namespace NimboUserConsent
