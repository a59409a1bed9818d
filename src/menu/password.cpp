// The maintenance entry behind the password, and the change of the password.
#include "menu/menu.h"

#include "console/console.h"
#include "console/writer.h"

#include <string_view>

namespace {

// Checks a typed number against the password in force and, for a change, hands back the number in
// force afterwards. Nothing is stored here: the caller passes the current password in and has to
// keep what change_password returns, or the change is lost. Both dialogues leave without a message
// when the input ends.
constexpr std::string_view MAINTENANCE = "\n\n\n\n\n\n  **MANUTENZIONE** \n\n";
constexpr std::string_view PASSWORD_PROMPT = "\n\n\n\t Dammi la password-->";
constexpr std::string_view PASSWORD_WRONG = "\n ******** password errata, ripetere";
constexpr std::string_view OLD_PASSWORD_PROMPT = "\n\ndammi la vecchia password-->";
constexpr std::string_view OLD_PASSWORD_WRONG = "\n\n ************ passw ERRATA, non cambiata";
constexpr std::string_view NEW_PASSWORD_PROMPT = "\n\ndammi la nuova password-->";
constexpr std::string_view NEW_PASSWORD_NOT_VALID =
    "\n\n\t ************ password non valida, non cambiata";
constexpr std::string_view NEW_PASSWORD_EQUAL =
    "\n\n\t ************ password uguale alla precedente, non cambiata";
constexpr std::string_view PASSWORD_CHANGED = "\n\n\t  PASSWORD CAMBIATA REGOLARMENTE\n";

} // namespace

void enter_maintenance() {
    print<MAINTENANCE>();
}

void ask_for_maintenance(std::int32_t current_password) {
    const IntRead answer = read_secret_int(PASSWORD_PROMPT);
    if (answer.status == ReadStatus::ended) {
        return;
    }
    // The status is tested as well as the value, so an answer that is no number is refused even if
    // its value field happens to equal the password.
    if (answer.status == ReadStatus::ok && answer.value == current_password) {
        enter_maintenance();
    } else {
        print<PASSWORD_WRONG>();
    }
}

std::int32_t change_password(std::int32_t current_password) {
    const IntRead old_password = read_secret_int(OLD_PASSWORD_PROMPT);
    if (old_password.status == ReadStatus::ended) {
        return current_password;
    }
    if (old_password.status != ReadStatus::ok || old_password.value != current_password) {
        print<OLD_PASSWORD_WRONG>();
        return current_password;
    }
    const IntRead new_password = read_secret_int(NEW_PASSWORD_PROMPT);
    if (new_password.status == ReadStatus::ended) {
        return current_password;
    }
    if (new_password.status == ReadStatus::not_a_number) {
        print<NEW_PASSWORD_NOT_VALID>();
        return current_password;
    }
    if (new_password.value == current_password) {
        print<NEW_PASSWORD_EQUAL>();
    } else {
        print<PASSWORD_CHANGED>();
    }
    // Right for both branches: an equal number is the current password, so returning it changes
    // nothing. With 5 in force, 5 returns 5 and -7 returns -7.
    return new_password.value;
}
