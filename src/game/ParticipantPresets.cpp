#include "game/ParticipantPresets.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 197> k_default_isos{
    "AFG", "ALB", "DZA", "AND", "AGO", "ATG", "ARG", "ARM", "AUS", "AUT", "AZE", "BHS", "BHR",
    "BGD", "BRB", "BLR", "BEL", "BLZ", "BEN", "BTN", "BOL", "BIH", "BWA", "BRA", "BRN", "BGR",
    "BFA", "BDI", "KHM", "CMR", "CAN", "CPV", "CAF", "TCD", "CHL", "CHN", "COL", "COM", "CRI",
    "HRV", "CUB", "CYP", "CZE", "COD", "DNK", "DJI", "DMA", "DOM", "TLS", "ECU", "EGY", "SLV",
    "GNQ", "ERI", "EST", "ETH", "FJI", "FIN", "FRA", "GAB", "GMB", "GEO", "DEU", "GHA", "GRC",
    "GRD", "GTM", "GIN", "GNB", "GUY", "HTI", "HND", "HUN", "ISL", "IND", "IDN", "IRN", "IRQ",
    "IRL", "ISR", "ITA", "CIV", "JAM", "JPN", "JOR", "KAZ", "KEN", "KIR", "XKX", "KWT", "KGZ",
    "LAO", "LVA", "LBN", "LSO", "LBR", "LBY", "LIE", "LTU", "LUX", "MKD", "MDG", "MWI", "MYS",
    "MDV", "MLI", "MLT", "MHL", "MRT", "MUS", "MEX", "FSM", "MDA", "MCO", "MNG", "MNE", "MAR",
    "MOZ", "MMR", "NAM", "NRU", "NPL", "NLD", "NZL", "NIC", "NER", "NGA", "PRK", "NOR", "OMN",
    "PAK", "PLW", "PSE", "PAN", "PNG", "PRY", "PER", "PHL", "POL", "PRT", "QAT", "COG", "ROU",
    "RUS", "RWA", "KNA", "LCA", "VCT", "WSM", "SMR", "STP", "SAU", "SEN", "SRB", "SYC", "SLE",
    "SGP", "SVK", "SVN", "SLB", "SOM", "ZAF", "KOR", "SSD", "ESP", "LKA", "SDN", "SUR", "SWZ",
    "SWE", "CHE", "SYR", "TWN", "TJK", "TZA", "THA", "TGO", "TON", "TTO", "TUN", "TUR", "TKM",
    "TUV", "UGA", "UKR", "ARE", "GBR", "USA", "URY", "UZB", "VUT", "VAT", "VEN", "VNM", "YEM",
    "ZMB", "ZWE",
};

constexpr std::array<std::string_view, 217> k_extended_isos{
    "AFG", "ALB", "DZA", "AND", "AGO", "ATG", "ARG", "ARM", "AUS", "AUT", "AZE", "BHS", "BHR",
    "BGD", "BRB", "BLR", "BEL", "BLZ", "BEN", "BTN", "BOL", "BIH", "BWA", "BRA", "BRN", "BGR",
    "BFA", "BDI", "KHM", "CMR", "CAN", "CPV", "CAF", "TCD", "CHL", "CHN", "COL", "COM", "CRI",
    "HRV", "CUB", "CYP", "CZE", "COD", "DNK", "DJI", "DMA", "DOM", "TLS", "ECU", "EGY", "SLV",
    "GNQ", "ERI", "EST", "ETH", "FJI", "FIN", "FRA", "GAB", "GMB", "GEO", "DEU", "GHA", "GRC",
    "GRD", "GTM", "GIN", "GNB", "GUY", "HTI", "HND", "HUN", "ISL", "IND", "IDN", "IRN", "IRQ",
    "IRL", "ISR", "ITA", "CIV", "JAM", "JPN", "JOR", "KAZ", "KEN", "KIR", "XKX", "KWT", "KGZ",
    "LAO", "LVA", "LBN", "LSO", "LBR", "LBY", "LIE", "LTU", "LUX", "MKD", "MDG", "MWI", "MYS",
    "MDV", "MLI", "MLT", "MHL", "MRT", "MUS", "MEX", "FSM", "MDA", "MCO", "MNG", "MNE", "MAR",
    "MOZ", "MMR", "NAM", "NRU", "NPL", "NLD", "NZL", "NIC", "NER", "NGA", "PRK", "NOR", "OMN",
    "PAK", "PLW", "PSE", "PAN", "PNG", "PRY", "PER", "PHL", "POL", "PRT", "QAT", "COG", "ROU",
    "RUS", "RWA", "KNA", "LCA", "VCT", "WSM", "SMR", "STP", "SAU", "SEN", "SRB", "SYC", "SLE",
    "SGP", "SVK", "SVN", "SLB", "SOM", "ZAF", "KOR", "SSD", "ESP", "LKA", "SDN", "SUR", "SWZ",
    "SWE", "CHE", "SYR", "TWN", "TJK", "TZA", "THA", "TGO", "TON", "TTO", "TUN", "TUR", "TKM",
    "TUV", "UGA", "UKR", "ARE", "GBR", "USA", "URY", "UZB", "VUT", "VAT", "VEN", "VNM", "YEM",
    "ZMB", "ZWE", "ABW", "BQ1", "CUW", "ENG", "FRO", "GRL", "GLP", "GUM", "HKG", "MAC", "NCL",
    "NIU", "NIR", "MNP", "PRI", "BQ2", "SCO", "BQ3", "SXM", "WAL",
};

constexpr std::array<std::string_view, 256> k_all_isos{
    "AFG", "ALB", "DZA", "AND", "AGO", "ATG", "ARG", "ARM", "AUS", "AUT", "AZE", "BHS", "BHR",
    "BGD", "BRB", "BLR", "BEL", "BLZ", "BEN", "BTN", "BOL", "BIH", "BWA", "BRA", "BRN", "BGR",
    "BFA", "BDI", "KHM", "CMR", "CAN", "CPV", "CAF", "TCD", "CHL", "CHN", "COL", "COM", "CRI",
    "HRV", "CUB", "CYP", "CZE", "COD", "DNK", "DJI", "DMA", "DOM", "TLS", "ECU", "EGY", "SLV",
    "GNQ", "ERI", "EST", "ETH", "FJI", "FIN", "FRA", "GAB", "GMB", "GEO", "DEU", "GHA", "GRC",
    "GRD", "GTM", "GIN", "GNB", "GUY", "HTI", "HND", "HUN", "ISL", "IND", "IDN", "IRN", "IRQ",
    "IRL", "ISR", "ITA", "CIV", "JAM", "JPN", "JOR", "KAZ", "KEN", "KIR", "XKX", "KWT", "KGZ",
    "LAO", "LVA", "LBN", "LSO", "LBR", "LBY", "LIE", "LTU", "LUX", "MKD", "MDG", "MWI", "MYS",
    "MDV", "MLI", "MLT", "MHL", "MRT", "MUS", "MEX", "FSM", "MDA", "MCO", "MNG", "MNE", "MAR",
    "MOZ", "MMR", "NAM", "NRU", "NPL", "NLD", "NZL", "NIC", "NER", "NGA", "PRK", "NOR", "OMN",
    "PAK", "PLW", "PSE", "PAN", "PNG", "PRY", "PER", "PHL", "POL", "PRT", "QAT", "COG", "ROU",
    "RUS", "RWA", "KNA", "LCA", "VCT", "WSM", "SMR", "STP", "SAU", "SEN", "SRB", "SYC", "SLE",
    "SGP", "SVK", "SVN", "SLB", "SOM", "ZAF", "KOR", "SSD", "ESP", "LKA", "SDN", "SUR", "SWZ",
    "SWE", "CHE", "SYR", "TWN", "TJK", "TZA", "THA", "TGO", "TON", "TTO", "TUN", "TUR", "TKM",
    "TUV", "UGA", "UKR", "ARE", "GBR", "USA", "URY", "UZB", "VUT", "VAT", "VEN", "VNM", "YEM",
    "ZMB", "ZWE", "ABW", "BQ1", "CUW", "ENG", "FRO", "GRL", "GLP", "GUM", "HKG", "MAC", "NCL",
    "NIU", "NIR", "MNP", "PRI", "BQ2", "SCO", "BQ3", "SXM", "WAL", "ASM", "AIA", "ATA", "BMU",
    "BVT", "IOT", "CYM", "CXR", "CCK", "COK", "FLK", "GUF", "PYF", "ATF", "GIB", "GGY", "HMD",
    "IMN", "JEY", "MTQ", "MYT", "MSR", "NFK", "PCN", "REU", "BLM", "SHN", "MAF", "SPM", "SGS",
    "SJM", "TKL", "TCA", "UMI", "VGB", "VIR", "WLF", "ESH", "ALA",
};

constexpr std::array<std::string_view, 54> k_africa_isos{
    "DZA", "AGO", "BEN", "BWA", "BFA", "BDI", "CMR", "CPV", "CAF", "TCD", "COM",
    "COD", "COG", "CIV", "DJI", "EGY", "GNQ", "ERI", "SWZ", "ETH", "GAB", "GMB",
    "GHA", "GIN", "GNB", "KEN", "LSO", "LBR", "LBY", "MDG", "MWI", "MLI", "MRT",
    "MUS", "MAR", "MOZ", "NAM", "NER", "NGA", "RWA", "STP", "SEN", "SYC", "SLE",
    "SOM", "ZAF", "SSD", "SDN", "TZA", "TGO", "TUN", "UGA", "ZMB", "ZWE",
};

constexpr std::array<std::string_view, 48> k_asia_isos{
    "AFG", "ARM", "AZE", "BHR", "BGD", "BTN", "BRN", "KHM", "CHN", "CYP", "GEO", "IND",
    "IDN", "IRN", "IRQ", "ISR", "JPN", "JOR", "KAZ", "KWT", "KGZ", "LAO", "LBN", "MYS",
    "MDV", "MNG", "MMR", "NPL", "PRK", "OMN", "PAK", "PHL", "QAT", "SAU", "SGP", "KOR",
    "LKA", "PSE", "SYR", "TJK", "THA", "TLS", "TUR", "TKM", "ARE", "UZB", "VNM", "YEM",
};

constexpr std::array<std::string_view, 44> k_europe_isos{
    "ALB", "AND", "AUT", "BLR", "BEL", "BIH", "BGR", "HRV", "CZE", "DNK", "EST",
    "FIN", "FRA", "DEU", "GRC", "VAT", "HUN", "ISL", "IRL", "ITA", "LVA", "LIE",
    "LTU", "LUX", "MLT", "MDA", "MCO", "MNE", "NLD", "MKD", "NOR", "POL", "PRT",
    "ROU", "RUS", "SMR", "SRB", "SVK", "SVN", "ESP", "SWE", "CHE", "UKR", "GBR",
};

constexpr std::array<std::string_view, 23> k_northamerica_isos{
    "ATG", "BHS", "BRB", "BLZ", "CAN", "CRI", "CUB", "DMA", "DOM", "SLV", "GRD", "GTM",
    "HTI", "HND", "JAM", "MEX", "NIC", "PAN", "KNA", "LCA", "VCT", "TTO", "USA",
};

constexpr std::array<std::string_view, 12> k_southamerica_isos{
    "ARG", "BOL", "BRA", "CHL", "COL", "ECU", "GUY", "PRY", "PER", "SUR", "URY", "VEN",
};

constexpr std::array<std::string_view, 14> k_oceania_isos{
    "AUS", "FJI", "KIR", "MHL", "FSM", "NRU", "NZL",
    "PLW", "PNG", "WSM", "SLB", "TON", "TUV", "VUT",
};

}  // namespace

ParticipantPresets::List ParticipantPresets::default_isos() {
    return k_default_isos;
}
ParticipantPresets::List ParticipantPresets::extended_isos() {
    return k_extended_isos;
}
ParticipantPresets::List ParticipantPresets::all_isos() {
    return k_all_isos;
}
ParticipantPresets::List ParticipantPresets::africa_isos() {
    return k_africa_isos;
}
ParticipantPresets::List ParticipantPresets::asia_isos() {
    return k_asia_isos;
}
ParticipantPresets::List ParticipantPresets::europe_isos() {
    return k_europe_isos;
}
ParticipantPresets::List ParticipantPresets::northamerica_isos() {
    return k_northamerica_isos;
}
ParticipantPresets::List ParticipantPresets::southamerica_isos() {
    return k_southamerica_isos;
}
ParticipantPresets::List ParticipantPresets::oceania_isos() {
    return k_oceania_isos;
}

std::optional<ParticipantPresets::List> ParticipantPresets::preset(int index) {
    switch (index) {
        case 0:
            return default_isos();
        case 1:
            return extended_isos();
        case 2:
            return africa_isos();
        case 3:
            return asia_isos();
        case 4:
            return europe_isos();
        case 5:
            return northamerica_isos();
        case 6:
            return southamerica_isos();
        case 7:
            return oceania_isos();
        default:
            return std::nullopt;
    }
}

std::vector<std::string> ParticipantPresets::preset_codes(int index) {
    std::vector<std::string> codes;
    if (auto list = preset(index)) {
        codes.reserve(list->size());
        for (std::string_view c : *list) codes.emplace_back(c);
    }
    return codes;
}

}  // namespace game
