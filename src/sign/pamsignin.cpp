// SPDX-License-Identifier: GPL-3.0-or-later
#include "sign/pamsignin.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>
#include <vector>

namespace varnoket::sign {

namespace {

struct Conversation {
    const QByteArray *account;
    const QByteArray *password;
};

// A copy PAM owns and frees.
char *copyOf(const QByteArray &bytes)
{
    char *out = static_cast<char *>(std::malloc(size_t(bytes.size()) + 1));
    if (out) {
        std::memcpy(out, bytes.constData(), size_t(bytes.size()));
        out[bytes.size()] = '\0';
    }
    return out;
}

// Answers PAM's prompts: the password where it asks without echo, the
// account where it asks with echo; messages are only read.
int converse(int count, const pam_message **messages, pam_response **responses, void *data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG)
        return PAM_CONV_ERR;
    const auto *c = static_cast<const Conversation *>(data);
    auto *answers = static_cast<pam_response *>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const int style = messages[i]->msg_style;
        if (style != PAM_PROMPT_ECHO_OFF && style != PAM_PROMPT_ECHO_ON)
            continue;
        answers[i].resp = copyOf(style == PAM_PROMPT_ECHO_OFF ? *c->password : *c->account);
        if (!answers[i].resp) {
            for (int j = 0; j < i; ++j) {
                if (answers[j].resp) {
                    explicit_bzero(answers[j].resp, std::strlen(answers[j].resp));
                    std::free(answers[j].resp);
                }
            }
            std::free(answers);
            return PAM_BUF_ERR;
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

} // namespace

void wipe(QByteArray &password)
{
    if (!password.isEmpty())
        explicit_bzero(password.data(), size_t(password.size()));
    password.clear();
}

// PAM's words for `status`: in English for the record, which stays the same in
// every language, and in the system's language for the signer.
void saySo(SignIn &out, pam_handle_t *handle, int status)
{
    out.shownProblem = QString::fromLocal8Bit(pam_strerror(handle, status));
    out.problem = out.shownProblem;
    if (const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(nullptr))) {
        const locale_t before = uselocale(english);
        out.problem = QString::fromLocal8Bit(pam_strerror(handle, status));
        uselocale(before);
        freelocale(english);
    }
}

SignIn authenticate(const QString &service, const QString &account, QByteArray &password)
{
    SignIn out;
    const QByteArray user = account.toUtf8();
    // An account name with a NUL or nothing in it is no account PAM could check.
    if (user.isEmpty() || user.contains('\0') || password.contains('\0')) {
        wipe(password);
        out.outcome = SignIn::Outcome::Refused;
        out.problem = QStringLiteral("the account or password is not valid");
        out.shownProblem = out.problem;
        return out;
    }
    Conversation c{&user, &password};
    const pam_conv conversation{converse, &c};
    pam_handle_t *handle = nullptr;
    int status = pam_start(service.toUtf8().constData(), user.constData(), &conversation, &handle);
    if (status != PAM_SUCCESS) {
        wipe(password);
        saySo(out, handle, status);
        if (handle)
            pam_end(handle, status);
        return out;
    }
    status = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    if (status == PAM_SUCCESS)
        status = pam_acct_mgmt(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    wipe(password);
    if (status == PAM_SUCCESS) {
        out.outcome = SignIn::Outcome::Accepted;
    } else {
        // A service or module that is not there is the administrator's to mend, not a wrong password.
        out.outcome = status == PAM_ABORT || status == PAM_SYSTEM_ERR || status == PAM_BUF_ERR ||
                              status == PAM_AUTHINFO_UNAVAIL || status == PAM_SERVICE_ERR
                          ? SignIn::Outcome::Unavailable
                          : SignIn::Outcome::Refused;
        saySo(out, handle, status);
    }
    pam_end(handle, status);
    return out;
}

namespace {

// The system's entry for an account: its name and full name, when it has one.
struct Entry {
    QString name;
    QString gecos;
};
std::optional<Entry> entryOf(const QString &account)
{
    const QByteArray name = account.toUtf8();
    if (name.isEmpty() || name.contains('\0'))
        return std::nullopt;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return Entry{QString::fromUtf8(found->pw_name),
                 QString::fromUtf8(found->pw_gecos ? found->pw_gecos : "")};
}

} // namespace

QString systemAccountName(const QString &typed)
{
    if (const std::optional<Entry> e = entryOf(typed))
        return e->name;
    if (const std::optional<Entry> e = entryOf(typed.toLower()))
        return e->name;
    return typed;
}

QString fullNameOf(const QString &account)
{
    const std::optional<Entry> e = entryOf(account);
    return e ? e->gecos.section(QLatin1Char(','), 0, 0).trimmed() : QString();
}

} // namespace varnoket::sign
