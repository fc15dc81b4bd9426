/*
 * Pins down how failed HTTP calls become exceptions: the text built from a code and a complement,
 * the translation of libcurl results into WinHTTP codes, the advice added when the domain
 * controller is read-only, and the resending of requests. The controller lookup is a hook shared
 * by the whole program, so a test replaces it only within a scope. Message texts are compared in
 * full in most places, so a change of wording or line break shows up here.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Securite/ExceptionWinhttpEssais.h"
#include "CommunProduits/Securite/MessageProtectionPolicy.h"

namespace
{
// Without a line break, find gives npos and substr then returns the whole text.
std::string PremiereLigne(const std::string& ATexte) { return ATexte.substr(0, ATexte.find("\r\n")); }

// Installs a domain-controller lookup for the time of a test.
class TControleurDomaineSimule
{
public:
  // The hook takes a plain function with no context argument, so the answers travel through static
  // members. They are set before the hook is installed, and two instances alive together would
  // overwrite each other's answers.
  TControleurDomaineSimule(bool ATrouve, bool AModifiable)
  {
    FTrouve = ATrouve;
    FModifiable = AModifiable;
    DefinirRechercheControleurDomaine(&Rechercher);
  }
  // Takes the test's function out of the hook when the scope ends, even if a failed assertion
  // leaves it early.
  ~TControleurDomaineSimule() { DefinirRechercheControleurDomaine(nullptr); }

private:
  // The name and the writable flag are filled in even when the result is false, so a caller that
  // ignored the result would be caught by the (false, false) case.
  static bool Rechercher(TypeInfoControleurDomaine& AInfo)
  {
    AInfo.Nom = "\\\\DC-LECTURE.ecole.local";
    AInfo.Modifiable = FModifiable;
    return FTrouve;
  }
  static inline bool FTrouve = false;
  static inline bool FModifiable = true;
};
}  // namespace

TEST(ExceptionWinhttp, Messages)
{
  // The complement and the code are both optional in the first line. Code 0 prints no number and
  // no description; otherwise the code is written as eight hexadecimal digits, so 12153 gives
  // 0x00002F79. An unknown code such as 12999 keeps its number and gets the fallback description.
  struct
  {
    uint32_t Code;
    const char* Compl;
    const char* Message;
  } LCas[] = {
    {0, "", "Échec de la requête http"},
    {0, "WinHttpOpen", "Échec de la requête http (WinHttpOpen)"},
    {12153, "X", "Échec de la requête http (X - 0x00002F79)\r\nEntête HTTP invalide."},
    {12178, "", "Échec de la requête http (0x00002F92)\r\nAuncun proxy n'a pu être localisé pour l'URL spécifiée."},
    {12185, "C",
     "Échec de la requête http (C - 0x00002F99)\r\nLe contexte pour le certificat SSL client ne dispose pas "
     "d'une clé privée associée."},
    {12186, "C",
     "Échec de la requête http (C - 0x00002F9A)\r\nL'application n'a pas les privilèges requis pour accéder "
     "à la clé privée associée au certificat client."},
    {12999, "Y", "Échec de la requête http (Y - 0x000032C7)\r\nErreur non précisée."},
    {0x80090321, "Z", "Échec de la requête http (Z - 0x80090321)\r\nErreur non précisée."},
    {12029, "WinHttpConnect",
     "Échec de la requête http (WinHttpConnect - 0x00002EFD)\r\n"
     "Impossible d'établir une connexion avec le serveur."},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(ConstruireMessageErreurWinhttp(C.Code, C.Compl), C.Message) << C.Code;
    // The exception must carry the very text of the builder, along with the unchanged code.
    EExceptionWinhttp E(C.Code, C.Compl);
    EXPECT_EQ(E.Code(), C.Code);
    EXPECT_EQ(E.Message, C.Message);
  }
}

TEST(ExceptionWinhttp, DescriptionsDeTousLesCodesDeLaCorrespondance)
{
  // Every code that a libcurl result can give is described or has its fixed text.
  for (int LCurl = CURLE_OK + 1; LCurl < CURL_LAST; ++LCurl) {
    // The loop walks plain integers up to CURL_LAST, so result numbers that libcurl no longer uses
    // are tried as well. CURLE_OK is left out because it is not an error.
    std::string LMessage = ConstruireMessageErreurWinhttp(CodeWinhttpDeCurl(static_cast<CURLcode>(LCurl)), "op");
    EXPECT_EQ(LMessage.find("Erreur non précisée."), std::string::npos) << LCurl;
  }
}

TEST(ExceptionWinhttp, ControleurDomaineEnLectureSeule)
{
  // No lookup is installed here, and the result is empty rather than an exception.
  EXPECT_EQ(MessageControleurDomaineLectureSeule(), "");
  const std::string LConseil = MessageCtrlDomaineLectureSeule("\\\\DC-LECTURE.ecole.local");
  EXPECT_EQ(LConseil,
            "Ce poste est connecté au contrôleur de domaine Windows \\\\DC-LECTURE.ecole.local qui est en lecture seule.\r\n"
            "Nous vous invitons à exécuter le fichier REG \"ProtectionPolicy\" en lien ci-dessous et retenter "
            "l'opération :\r\n<a href=\"" +
              AdresseTelechargementProtectionPolicy() + "\">ProtectionPolicy.zip</a>");
  {
    TControleurDomaineSimule LLectureSeule(true, false);
    // The line break comes with the text, so it can be appended to another message as it is; with
    // nothing to say, the whole result is empty.
    EXPECT_EQ(MessageControleurDomaineLectureSeule(), "\r\n" + LConseil);
    std::string LMessage = ConstruireMessageErreurWinhttp(12186, "C");
    // The 2 counts the leading "\r\n", so this compares the tail of the message and proves that
    // the advice comes last.
    EXPECT_EQ(LMessage.substr(LMessage.size() - LConseil.size() - 2), "\r\n" + LConseil);
    // Only the inaccessible-key code carries the advice.
    EXPECT_EQ(ConstruireMessageErreurWinhttp(12185, "C").find("contrôleur"), std::string::npos);
  }
  {
    TControleurDomaineSimule LModifiable(true, true);
    EXPECT_EQ(MessageControleurDomaineLectureSeule(), "");
  }
  {
    // The writable flag is false here too, but no controller was found, so there must be no
    // advice.
    TControleurDomaineSimule LHorsDomaine(false, false);
    EXPECT_EQ(MessageControleurDomaineLectureSeule(), "");
  }
}

TEST(ExceptionWinhttp, CorrespondanceCurl)
{
  // The mapping is not one to one: both name resolution failures give 12007, and sending and
  // receiving both give 12030. The libcurl result therefore cannot be recovered from the code.
  struct
  {
    CURLcode Curl;
    uint32_t Code;
  } LCas[] = {
    {CURLE_OK, 0},
    {CURLE_UNSUPPORTED_PROTOCOL, 12006},
    {CURLE_URL_MALFORMAT, 12005},
    {CURLE_COULDNT_RESOLVE_PROXY, 12007},
    {CURLE_COULDNT_RESOLVE_HOST, 12007},
    {CURLE_COULDNT_CONNECT, 12029},
    {CURLE_OPERATION_TIMEDOUT, 12002},
    {CURLE_SEND_ERROR, 12030},
    {CURLE_RECV_ERROR, 12030},
    {CURLE_GOT_NOTHING, 12152},
    {CURLE_ABORTED_BY_CALLBACK, 12017},
    {CURLE_SSL_CONNECT_ERROR, 12175},
    {CURLE_PEER_FAILED_VERIFICATION, 12175},
    {CURLE_SSL_CLIENTCERT, 12044},
    {CURLE_SSL_CERTPROBLEM, 12185},
    {CURLE_TOO_MANY_REDIRECTS, 12156},
    {CURLE_OUT_OF_MEMORY, 8},
    {CURLE_BAD_FUNCTION_ARGUMENT, 87},
    {CURLE_TFTP_NOTFOUND, 12004},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(CodeWinhttpDeCurl(C.Curl), C.Code) << C.Curl;
  // The multi interface has its own result type whose numbers overlap those of CURLcode, hence a
  // separate function.
  EXPECT_EQ(CodeWinhttpDeCurlMulti(CURLM_OK), 0u);
  EXPECT_EQ(CodeWinhttpDeCurlMulti(CURLM_BAD_EASY_HANDLE), 6u);
  EXPECT_EQ(CodeWinhttpDeCurlMulti(CURLM_OUT_OF_MEMORY), 8u);

  EXPECT_NO_THROW(VerifierCurl(CURLE_OK, CApiWinHttpOpen));
  try {
    VerifierCurl(CURLE_COULDNT_CONNECT, CApiWinHttpConnect);
    // Reached only if nothing was raised; without it, a missing exception would let the test pass.
    FAIL();
  } catch (const EExceptionWinhttp& E) {
    EXPECT_EQ(E.Code(), 12029u);
    EXPECT_EQ(PremiereLigne(E.Message), "Échec de la requête http (WinHttpConnect - 0x00002EFD)");
  }
  try {
    VerifierOptionCurl(CURLE_UNKNOWN_OPTION, 84);
    FAIL();
  } catch (const EExceptionWinhttp& E) {
    // The option number, 84, becomes part of the complement, and 0x00002EE9 is 12009.
    EXPECT_EQ(PremiereLigne(E.Message), "Échec de la requête http (WinHttpSetOption, 84 - 0x00002EE9)");
  }
  EXPECT_THROW(VerifierCurlMulti(CURLM_BAD_HANDLE, CApiWinHttpReadData), EExceptionWinhttp);
  EXPECT_NO_THROW(VerifierCurlMulti(CURLM_OK, CApiWinHttpReadData));
  EXPECT_THROW(VerifierCodeWinhttp(12002, CApiWinHttpReceiveResponse), EExceptionWinhttp);
  EXPECT_NO_THROW(VerifierCodeWinhttp(0, CApiWinHttpReceiveResponse));
}

TEST(ExceptionWinhttp, EnvoiDeRequete)
{
  struct
  {
    // One result is consumed per send. 12032 asks for another send, at most CMaxRenvoisImmediats
    // times after the first, so the row of fifty must stay longer than that limit plus one or the
    // lambda would read past its end.
    std::vector<uint32_t> Resultats;
    int AppelsAttendus;
    // 0 means that no exception is expected.
    uint32_t CodeLeve;
    std::string Compl;
  } LCas[] = {
    {{0}, 1, 0, ""},
    {{12032, 12032, 0}, 3, 0, ""},
    // Re-sent at once, but not for ever.
    {std::vector<uint32_t>(50, 12032), CMaxRenvoisImmediats + 1, 12032, "WinHttpSendRequest"},
    {{12029}, 1, 12029, "WinHttpSendRequest"},
    {{12032, 0x80090321},
     2,
     0x80090321,
     "SEC_E_BUFFER_TOO_SMALL - WinHttpSendRequest dwHeadersLength=12, dwOptionalLength=300, dwTotalLength=4000"},
  };
  for (const auto& C : LCas) {
    size_t LAppels = 0;
    auto LEnvoyer = [&]() { return C.Resultats[LAppels++]; };
    try {
      // The three sizes appear in the message only for 0x80090321; for the other codes the
      // complement is just the function name.
      EnvoyerRequeteVerifiee(LEnvoyer, 12, 300, 4000);
      // Also catches a missing exception: if the call returns although a code was expected, this
      // comparison fails.
      EXPECT_EQ(C.CodeLeve, 0u);
    } catch (const EExceptionWinhttp& E) {
      EXPECT_EQ(E.Code(), C.CodeLeve);
      EXPECT_EQ(E.Message, ConstruireMessageErreurWinhttp(C.CodeLeve, C.Compl));
    }
    // Checked on both paths, since the number of sends matters whether the call ended well or
    // raised.
    EXPECT_EQ(LAppels, static_cast<size_t>(C.AppelsAttendus));
  }
}
