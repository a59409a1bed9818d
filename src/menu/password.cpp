// The maintenance entry behind the password, and the change of the password.
#include "menu/menu.h"

#include "console/console.h"

void enter_maintenance() {
    write_text("\n\n\n\n\n\n  **MANUTENZIONE** \n\n");
}

void ask_for_maintenance(std::int32_t current_password) {
    const IntRead answer = read_secret_int("\n\n\n\t Dammi la password-->");
    if (answer.status == ReadStatus::ended) {
        return;
    }
    if (answer.status == ReadStatus::ok && answer.value == current_password) {
        enter_maintenance();
    } else {
        write_text("\n ******** password errata, ripetere");
    }
}

std::int32_t change_password(std::int32_t current_password) {
    const IntRead old_password = read_secret_int("\n\ndammi la vecchia password-->");
    if (old_password.status == ReadStatus::ended) {
        return current_password;
    }
    if (old_password.status != ReadStatus::ok || old_password.value != current_password) {
        write_text("\n\n ************ passw ERRATA, non cambiata");
        return current_password;
    }
    const IntRead new_password = read_secret_int("\n\ndammi la nuova password-->");
    if (new_password.status == ReadStatus::ended) {
        return current_password;
    }
    if (new_password.status == ReadStatus::not_a_number) {
        write_text("\n\n\t ************ password non valida, non cambiata");
        return current_password;
    }
    if (new_password.value == current_password) {
        write_text("\n\n\t ************ password uguale alla precedente, non cambiata");
    } else {
        write_text("\n\n\t  PASSWORD CAMBIATA REGOLARMENTE\n");
    }
    return new_password.value;
}
