#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources;

// Looks message keys up in the tables of the current locale. A lookup for
// "pt_BR" tries "pt_BR", then its language "pt", then "en", and gives the
// key itself when no table has a text. Until a locale is chosen the current
// locale follows the device locale.
class Localisation {
public:
    static constexpr std::string_view kDefaultPath = "translations/messages.csv";
    static constexpr std::string_view kFallbackLocale = "en";

    explicit Localisation(std::string device_locale = "en");

    // Loads (or adds to) the tables from CSV text: a header "key,en,es,...",
    // then one row per key; an empty cell means no text. Rows and columns
    // loaded later replace earlier texts. False when the text has no header.
    bool load_csv(std::string_view csv);
    // Loads the packaged table file; false when it is missing or empty.
    bool load(const Resources& resources, std::string_view path = kDefaultPath);
    void clear();

    // The text of `key` in the current locale, with the fallbacks above.
    std::string translate(std::string_view key) const;
    std::string tr(std::string_view key) const { return translate(key); }
    // Whether some table in the fallback chain has a text for `key`.
    bool has_text(std::string_view key) const;

    const std::string& locale() const { return locale_; }
    void set_locale(std::string locale);

    // The device's locale ("pt_BR") and its language part ("pt"). The
    // platform layer sets it at start; tests set it directly.
    const std::string& device_locale() const { return device_locale_; }
    std::string device_language() const { return language_of(device_locale_); }
    void set_device_locale(std::string locale);

    // Locale codes that have a column in the loaded tables, in column order.
    const std::vector<std::string>& loaded_locales() const { return columns_; }

    // "pt-BR", "pt_BR.UTF-8", "pt_BR@euro" -> "pt_BR"; "C", "POSIX" and "" -> "en".
    static std::string normalize_locale(std::string_view locale);
    // "pt_BR" -> "pt".
    static std::string language_of(std::string_view locale);

private:
    const std::string* find_text(std::string_view key) const;

    std::string locale_;
    std::string device_locale_;
    bool locale_chosen_ = false;
    std::vector<std::string> columns_;
    // key -> text per column (index as in columns_), empty where missing
    std::unordered_map<std::string, std::vector<std::string>> texts_;
};

}  // namespace engine
