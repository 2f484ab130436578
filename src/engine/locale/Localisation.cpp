/*
 * Keeps message texts in one table per key, with a column for each locale, and finds a text by
 * trying the current locale, its language and then the fallback. Several CSV files can be loaded
 * on top of each other: columns_ grows as new locales appear, and the texts of a key are indexed
 * by the same positions.
 */
#include "engine/locale/Localisation.h"

#include <algorithm>

#include "engine/locale/CsvReader.h"
#include "engine/resources/Resources.h"

namespace engine {

// device_locale_ copies the already normalized locale_, which is declared before it and so is
// built first.
Localisation::Localisation(std::string device_locale)
    : locale_(normalize_locale(device_locale)), device_locale_(locale_) {}

std::string Localisation::normalize_locale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return std::string(kFallbackLocale);
    std::string out(locale);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

std::string Localisation::language_of(std::string_view locale) {
    return std::string(locale.substr(0, locale.find('_')));
}

void Localisation::set_locale(std::string locale) {
    // Stored as given, without normalizing, so it must be spelled like the column headers, for
    // example pt_BR. From here on a change of device locale no longer alters it.
    locale_ = std::move(locale);
    locale_chosen_ = true;
}

void Localisation::set_device_locale(std::string locale) {
    device_locale_ = normalize_locale(locale);
    if (!locale_chosen_) locale_ = device_locale_;
}

bool Localisation::load_csv(std::string_view csv) {
    const auto rows = CsvReader::parse(csv);
    if (rows.empty() || rows.front().size() < 2) return false;
    const auto& header = rows.front();
    // Column of the file -> column of the tables.
    std::vector<std::size_t> column_of(header.size());
    for (std::size_t c = 1; c < header.size(); ++c) {
        const auto it = std::find(columns_.begin(), columns_.end(), header[c]);
        // For a new locale the search ends at columns_.size(), which is the index the push below
        // gives it. With columns en, es loaded, a header key,es,pt maps its columns 1 and 2 to 1
        // and 2, adding pt.
        column_of[c] = static_cast<std::size_t>(it - columns_.begin());
        if (it == columns_.end()) columns_.push_back(header[c]);
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row.front().empty()) continue;
        auto& texts = texts_[row.front()];
        texts.resize(columns_.size());
        // Cells beyond the header are ignored, and an empty cell leaves a text loaded earlier in
        // place.
        for (std::size_t c = 1; c < row.size() && c < header.size(); ++c)
            if (!row[c].empty()) texts[column_of[c]] = row[c];
    }
    return true;
}

bool Localisation::load(const Resources& resources, std::string_view path) {
    const auto text = resources.read_text(path);
    return text && load_csv(*text);
}

void Localisation::clear() {
    columns_.clear();
    texts_.clear();
}

// The pointer leads into texts_, so it holds only until the tables are next loaded or cleared.
const std::string* Localisation::find_text(std::string_view key) const {
    const auto row = texts_.find(std::string(key));
    if (row == texts_.end()) return nullptr;
    const auto text_in = [&](std::string_view locale) -> const std::string* {
        const auto it = std::find(columns_.begin(), columns_.end(), locale);
        if (it == columns_.end()) return nullptr;
        const auto c = static_cast<std::size_t>(it - columns_.begin());
        // A key from an earlier file may have fewer cells than columns_ has now, as load_csv()
        // widens just the rows it reads.
        if (c >= row->second.size() || row->second[c].empty()) return nullptr;
        return &row->second[c];
    };
    if (const auto* t = text_in(locale_)) return t;
    const std::string language = language_of(locale_);
    if (language != locale_)
        if (const auto* t = text_in(language)) return t;
    return text_in(kFallbackLocale);
}

std::string Localisation::translate(std::string_view key) const {
    const auto* text = find_text(key);
    return text ? *text : std::string(key);
}

bool Localisation::has_text(std::string_view key) const {
    return find_text(key) != nullptr;
}

}  // namespace engine
