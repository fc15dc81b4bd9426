#include "CommunProduits/Messagerie/ClientSmtp.h"

#include <idn2.h>

#include <algorithm>

#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Communication/PointDAttacheSocket.h"
#include "CommunProduits/Communication/ResolutionNomsDNS.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
constexpr const char* MasqueSecret = "********";
constexpr std::string_view CRLF = "\r\n";
// The sequencer wakes at least this often to check the reply time-out, and a server that does
// not close the connection after QUIT is left this long.
constexpr int64_t AttenteMaxSequenceurMs = 1000;
constexpr int64_t DelaiFermetureApresQuitMs = 1000;
// Any non-zero exchange identifier: the sequencer reports the end of those writes only.
constexpr int32_t IdEchangeSmtp = 1;

Exception ErreurEchangeSmtp(const std::string& ATexte) { return Exception(ClientSmtp_RS_EchecEchange.Texte() + "\r\n" + ATexte); }

std::string Base64Utf8(std::string_view ATexte)
{
  return Base64DepuisOctets(reinterpret_cast<const uint8_t*>(ATexte.data()), ATexte.size());
}

bool EstAscii(std::string_view ATexte)
{
  return std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return static_cast<uint8_t>(c) < 128; });
}

std::string MessageDe(const std::exception& E)
{
  if (const Exception* LException = dynamic_cast<const Exception*>(&E))
    return LException->Message;
  return E.what();
}
}  // namespace

TypeMethodesAuthSmtp MethodesAuthDeGenre(TypeGenreAuthentificationSmtp AGenre)
{
  return AGenre == gasOAuth ? TypeMethodesAuthSmtp{masOauthBearer, masXOAuth2} : TypeMethodesAuthSmtp{masPlain, masLogin};
}

// ---- Lines and capabilities ---------------------------------------------------------------

bool ExtraireLigneSmtp(TBytes& ADonnees, bool AUtf8, std::string& ALigne)
{
  for (size_t I = 0; I + 1 < ADonnees.size(); ++I)
    if (ADonnees[I] == '\r' && ADonnees[I + 1] == '\n') {
      const TEncoding& LEncodage = AUtf8 ? TEncoding::UTF8() : TEncoding::ASCII();
      ALigne = LEncodage.GetString(ADonnees.data(), I + 2);
      ADonnees.erase(ADonnees.begin(), ADonnees.begin() + static_cast<std::ptrdiff_t>(I + 2));
      return true;
    }
  return false;
}

void LireCapaciteEhlo(const std::string& ATexte, bool AAuthAcceptee, TypeCapacitesSmtp& ACapacites)
{
  if (ATexte == "PIPELINING\r\n")
    ACapacites.PipeLining = true;
  else if (ATexte == "STARTTLS\r\n")
    ACapacites.StartTLS = true;
  else if (ATexte == "SMTPUTF8\r\n")
    ACapacites.SmtpUtf8 = true;
  else if (AAuthAcceptee && ATexte.starts_with("AUTH")) {
    std::string LMethodes = ATexte.substr(4);
    size_t LFinLigne = LMethodes.find(CRLF);
    if (LFinLigne != std::string::npos)
      LMethodes.replace(LFinLigne, 2, " ");
    // "AUTH=LOGIN PLAIN": the older form of the announcement
    if (LMethodes.starts_with("="))
      LMethodes[0] = ' ';
    static constexpr std::pair<const char*, TypeMethodeAuthSmtp> Noms[] = {
      {" PLAIN ", masPlain}, {" LOGIN ", masLogin}, {" OAUTHBEARER ", masOauthBearer}, {" XOAUTH2 ", masXOAuth2}};
    for (const auto& [LNom, LMethode] : Noms)
      if (LMethodes.find(LNom) != std::string::npos)
        ACapacites.MethodesAuth.Inclure(LMethode);
  }
}

int PositionTiretReponse(std::string_view ALigne)
{
  size_t LTiret = ALigne.find('-');
  if (LTiret == std::string_view::npos || LTiret == 0)
    return 0;
  for (size_t I = 0; I < LTiret; ++I)
    if (ALigne[I] < '0' || ALigne[I] > '9')
      return 0;
  return static_cast<int>(LTiret + 1);
}

std::string TexteVisibleSmtp(std::string_view ATexte)
{
  std::string LRes;
  for (char c : ATexte) {
    if (c == '\r')
      LRes += "<cr>";
    else if (c == '\n')
      LRes += "<lf>\r\n";
    else
      LRes += c;
  }
  if (LRes.ends_with(CRLF))
    LRes.resize(LRes.size() - 2);
  return LRes;
}

// ---- Tasks --------------------------------------------------------------------------------

class TTacheClientSmtp
{
public:
  explicit TTacheClientSmtp(TClientSmtp* AClientSmtp) : FClientSmtp(AClientSmtp) {}
  virtual ~TTacheClientSmtp() = default;
  virtual bool GetTerminee() = 0;
  // One reply line, CR LF included.
  virtual void TraiterMessage(const std::string& AMessage) = 0;
  // Empty: nothing to send now.
  virtual std::string GetMessageAEnvoyer() = 0;
  // ADeconnexion: the connection is gone.
  virtual void Annuler(bool ADeconnexion) = 0;

protected:
  TClientSmtp* FClientSmtp;  // weak: the client owns the tasks
};

// Finished tasks leave lazily from the head: a task finishes only once those before it have.
class TListeTachesClientSmtp
{
public:
  TListeTachesClientSmtp(TClientSmtp* AClientSmtp, bool APipeLiningPermis) : FClientSmtp(AClientSmtp), FPipeLiningPermis(APipeLiningPermis)
  {}

  void Ajouter(std::unique_ptr<TTacheClientSmtp> ATache) { FTaches.push_back(std::move(ATache)); }
  void RetirerTachesTerminees()
  {
    while (!FTaches.empty() && FTaches.front()->GetTerminee())
      FTaches.erase(FTaches.begin());
  }
  bool GetTerminee()
  {
    RetirerTachesTerminees();
    return FTaches.empty();
  }
  void TraiterMessage(const std::string& AMessage)
  {
    if (!FTaches.empty())
      FTaches.front()->TraiterMessage(AMessage);
  }
  std::string GetMessageAEnvoyer()
  {
    RetirerTachesTerminees();
    if (FTaches.empty())
      return {};
    std::string LTexte = FTaches.front()->GetMessageAEnvoyer();
    if (FPipeLiningPermis && FClientSmtp->FCapacites.PipeLining)
      for (size_t I = 1; I < FTaches.size(); ++I)
        LTexte += FTaches[I]->GetMessageAEnvoyer();
    return LTexte;
  }
  void Annuler(bool ADeconnexion)
  {
    RetirerTachesTerminees();
    for (std::unique_ptr<TTacheClientSmtp>& LTache : FTaches)
      LTache->Annuler(ADeconnexion);
  }

private:
  TClientSmtp* FClientSmtp;  // weak
  bool FPipeLiningPermis;
  std::vector<std::unique_ptr<TTacheClientSmtp>> FTaches;
};

// One command and the prefix of the reply that ends it well.
class TTacheSimpleClientSmtp : public TTacheClientSmtp
{
public:
  TTacheSimpleClientSmtp(TClientSmtp* AClientSmtp, std::string ACommande, std::string ACodeAttendu)
      : TTacheClientSmtp(AClientSmtp), FCommande(std::move(ACommande)), FCodeAttendu(std::move(ACodeAttendu))
  {}
  bool GetTerminee() override { return FTerminee; }
  void TraiterMessage(const std::string& AMessage) override
  {
    if (FAnnulee)
      FClientSmtp->Tracer("[Info] Message ignoré car la tâche est annulée");
    if (AMessage.starts_with(FCodeAttendu))
      FTerminee = true;
    else if (PositionTiretReponse(AMessage) == 0) {
      FTerminee = true;
      if (!FAnnulee)
        throw ErreurEchangeSmtp(FDebutMessage + AMessage);
    } else if (!FAnnulee)
      FDebutMessage += AMessage;
  }
  std::string GetMessageAEnvoyer() override
  {
    if (FCommandeDonnee)
      return {};
    FCommandeDonnee = true;
    return FCommande;
  }
  // Once its command is out, the task still consumes its reply.
  void Annuler(bool ADeconnexion) override
  {
    if (FCommandeDonnee)
      FAnnulee = true;
    else
      FTerminee = true;
  }

protected:
  std::string FCommande;
  std::string FCodeAttendu;
  std::string FDebutMessage;
  bool FCommandeDonnee = false;
  bool FAnnulee = false;
  bool FTerminee = false;
};

class TTacheStartTls : public TTacheSimpleClientSmtp
{
public:
  explicit TTacheStartTls(TClientSmtp* AClientSmtp) : TTacheSimpleClientSmtp(AClientSmtp, "STARTTLS\r\n", "220 ") {}
  bool GetTerminee() override { return FTerminee || !FClientSmtp->FCapacites.StartTLS; }
};

class TTacheQuit : public TTacheSimpleClientSmtp
{
public:
  explicit TTacheQuit(TClientSmtp* AClientSmtp) : TTacheSimpleClientSmtp(AClientSmtp, "QUIT\r\n", "221 ") {}
  std::string GetMessageAEnvoyer() override
  {
    std::string LTexte = TTacheSimpleClientSmtp::GetMessageAEnvoyer();
    if (!LTexte.empty())
      FClientSmtp->FApresQuit = true;
    return LTexte;
  }
  // After an error that leaves the connection up, the session still ends with QUIT.
  void Annuler(bool ADeconnexion) override
  {
    if (ADeconnexion)
      TTacheSimpleClientSmtp::Annuler(ADeconnexion);
  }
};

class TTacheDebutTLS : public TTacheClientSmtp
{
public:
  TTacheDebutTLS(TClientSmtp* AClientSmtp, bool AApresStartTls) : TTacheClientSmtp(AClientSmtp), FApresStartTls(AApresStartTls) {}
  bool GetTerminee() override
  {
    if (FTerminee || (FApresStartTls && !FClientSmtp->FCapacites.StartTLS))
      return true;
    FTerminee = FClientSmtp->TLSEtabli();
    return FTerminee;
  }
  void TraiterMessage(const std::string&) override {}
  // The handshake's bytes leave through EmettreDonnees.
  std::string GetMessageAEnvoyer() override
  {
    FClientSmtp->DemarrerTLS();
    return {};
  }
  void Annuler(bool) override { FTerminee = true; }

private:
  bool FApresStartTls;
  bool FTerminee = false;
};

class TTacheAnnonceServeur : public TTacheClientSmtp
{
public:
  using TTacheClientSmtp::TTacheClientSmtp;
  bool GetTerminee() override { return FTerminee; }
  void TraiterMessage(const std::string& AMessage) override
  {
    if (AMessage.starts_with("220 ")) {
      // a proxy in front of the server greets first; the server's own greeting follows
      std::string LMinuscules = MinusculesInvariantes(AMessage);
      if (LMinuscules.find("proxy") == std::string::npos || LMinuscules.find("splitproxy") != std::string::npos) {
        if (AMessage.find("ESMTP") != std::string::npos)
          FClientSmtp->FESmtp = true;
        FTerminee = true;
      }
    } else if (PositionTiretReponse(AMessage) > 0)
      FClientSmtp->FESmtp = true;
    else {
      FTerminee = true;
      throw ErreurEchangeSmtp(AMessage);
    }
  }
  std::string GetMessageAEnvoyer() override { return {}; }
  void Annuler(bool) override { FTerminee = true; }

private:
  bool FTerminee = false;
};

class TTacheEhlo : public TTacheClientSmtp
{
public:
  TTacheEhlo(TClientSmtp* AClientSmtp, bool AApresStartTls) : TTacheClientSmtp(AClientSmtp), FApresStartTls(AApresStartTls) {}
  bool GetTerminee() override { return FTerminee || (FApresStartTls && !FClientSmtp->FCapacites.StartTLS); }
  void TraiterMessage(const std::string& AMessage) override
  {
    if (AMessage.starts_with("250 ")) {
      FTerminee = true;
      FClientSmtp->TraiterLigneEhlo(AMessage.substr(4));
    } else if (int LTiret = PositionTiretReponse(AMessage); LTiret > 0)
      FClientSmtp->TraiterLigneEhlo(AMessage.substr(static_cast<size_t>(LTiret)));
    else {
      FTerminee = true;
      throw ErreurEchangeSmtp(AMessage);
    }
  }
  std::string GetMessageAEnvoyer() override
  {
    if (FMessageEnvoye)
      return {};
    FMessageEnvoye = true;
    return std::string(FClientSmtp->FESmtp ? "EHLO " : "HELO ") + FClientSmtp->FConfigSmtp.NomClient + "\r\n";
  }
  void Annuler(bool) override { FTerminee = true; }

private:
  bool FApresStartTls;
  bool FMessageEnvoye = false;
  bool FTerminee = false;
};

class TTacheAuth : public TTacheClientSmtp
{
public:
  using TTacheClientSmtp::TTacheClientSmtp;
  bool GetTerminee() override
  {
    if (FClientSmtp->ConclureDecouverteAuth())
      return true;
    if (FSousTaches)
      return FSousTaches->GetTerminee();
    if (FAnnulee)
      return true;
    // Refused once: the session error that follows cancels the task.
    if (FRefusee)
      return false;
    FRefusee = true;
    const TypeConfigSmtp& LConfig = FClientSmtp->FConfigSmtp;
    if (!LConfig.SansChiffrement && !FClientSmtp->FContexteSecurite)
      throw Exception(ClientSmtp_RS_AuthentificationSansTLS.Texte());
    TypeMethodeAuthSmtp LMethode = FClientSmtp->ChoisirMethodeAuth();
    FRefusee = false;
    auto LSousTaches = std::make_unique<TListeTachesClientSmtp>(FClientSmtp, true);
    std::string LLogin = LConfig.Identifiant.ValeurEnClair();
    switch (LMethode) {
      case masPlain:
        Ajouter(*LSousTaches, "AUTH PLAIN ",
                Base64Utf8(std::string(1, '\0') + LLogin + std::string(1, '\0') + LConfig.MotDePasse.ValeurEnClair()), "235 ");
        break;
      case masLogin:
        LSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(FClientSmtp, "AUTH LOGIN\r\n", "334 "));
        Ajouter(*LSousTaches, "", Base64DeChaineAnsi(LLogin), "334 ");
        Ajouter(*LSousTaches, "", Base64DeChaineAnsi(LConfig.MotDePasse.ValeurEnClair()), "235 ");
        break;
      case masOauthBearer:
        Ajouter(*LSousTaches, "AUTH OAUTHBEARER ",
                Base64Utf8(Format("n,a=%0:s,\x01host=%1:s\x01port=%2:d\x01"
                                  "auth=Bearer %3:s\x01\x01",
                                  {LLogin, LConfig.NomServeur, static_cast<int32_t>(LConfig.PortTcpServeur),
                                   LConfig.ConfigOAuth.JetonAcces.ValeurEnClair()})),
                "235 ");
        break;
      case masXOAuth2:
        Ajouter(*LSousTaches, "AUTH XOAUTH2 ",
                Base64Utf8(Format("user=%0:s\x01"
                                  "auth=Bearer %1:s\x01\x01",
                                  {LLogin, LConfig.ConfigOAuth.JetonAcces.ValeurEnClair()})),
                "235 ");
        break;
    }
    FSousTaches = std::move(LSousTaches);
    return false;
  }
  void TraiterMessage(const std::string& AMessage) override
  {
    if (FSousTaches)
      FSousTaches->TraiterMessage(AMessage);
  }
  std::string GetMessageAEnvoyer() override { return FSousTaches ? FSousTaches->GetMessageAEnvoyer() : std::string(); }
  void Annuler(bool ADeconnexion) override
  {
    FAnnulee = true;
    if (FSousTaches)
      FSousTaches->Annuler(ADeconnexion);
  }

private:
  // The credential is masked in the traces.
  void Ajouter(TListeTachesClientSmtp& AListe, const std::string& ACommande, const std::string& ASecret, const char* ACode)
  {
    FClientSmtp->AjouterSecret(ASecret);
    AListe.Ajouter(std::make_unique<TTacheSimpleClientSmtp>(FClientSmtp, ACommande + ASecret + "\r\n", ACode));
  }

  std::unique_ptr<TListeTachesClientSmtp> FSousTaches;
  bool FAnnulee = false;
  bool FRefusee = false;
};

class TTacheMailFromRcptTo : public TTacheClientSmtp
{
public:
  // Raises for an address that cannot be written and for a mail without recipient.
  TTacheMailFromRcptTo(TClientSmtp* AClientSmtp, const TypeCourrierSmtp& ACourrier)
      : TTacheClientSmtp(AClientSmtp), FSousTaches(AClientSmtp, true)
  {
    for (std::string& LCommande : TClientSmtp::CommandesEnveloppe(ACourrier, AClientSmtp->FCapacites.SmtpUtf8))
      FSousTaches.Ajouter(std::make_unique<TTacheSimpleClientSmtp>(AClientSmtp, std::move(LCommande), "250 "));
  }
  bool GetTerminee() override { return FSousTaches.GetTerminee(); }
  void TraiterMessage(const std::string& AMessage) override { FSousTaches.TraiterMessage(AMessage); }
  std::string GetMessageAEnvoyer() override { return FSousTaches.GetMessageAEnvoyer(); }
  void Annuler(bool ADeconnexion) override { FSousTaches.Annuler(ADeconnexion); }

private:
  TListeTachesClientSmtp FSousTaches;
};

// The loop over the mails: [RSET], MAIL FROM and RCPT TO, DATA, the data; each mail is
// reported once.
class TTacheEnvoiCourriers : public TTacheClientSmtp
{
public:
  using TTacheClientSmtp::TTacheClientSmtp;
  bool GetTerminee() override
  {
    // The current mail's commands could not be made: it waits for the cancellation that
    // follows, which reports it.
    if (FCourrierEnCours && !FCourrierConstruit)
      return FAnnulee;
    bool LTerminee = true;
    if (FSousTaches) {
      LTerminee = FSousTaches->GetTerminee();
      if (LTerminee && !FAnnulee && !FEchec && FCourrierConstruit && FCourrierEnCours) {
        FCourrierEnCours = false;
        FClientSmtp->SignalerSuccesCourrier(FCourrier);
      }
    } else if (!FAnnulee)
      FSousTaches = std::make_unique<TListeTachesClientSmtp>(FClientSmtp, false);
    if (!LTerminee || FAnnulee || !FClientSmtp->CourrierSuivant(FCourrier))
      return LTerminee;
    FCourrierEnCours = true;
    FCourrierConstruit = false;
    if (FEchec) {
      FSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(FClientSmtp, "RSET\r\n", "250 "));
      FEchec = false;
    }
    FSousTaches->Ajouter(std::make_unique<TTacheMailFromRcptTo>(FClientSmtp, FCourrier));
    FSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(FClientSmtp, "DATA\r\n", "354 "));
    FSousTaches->Ajouter(std::make_unique<TTacheSimpleClientSmtp>(FClientSmtp, TexteTransparent(FCourrier.Donnees), "250 "));
    FCourrierConstruit = true;
    return false;
  }
  void TraiterMessage(const std::string& AMessage) override
  {
    if (!FSousTaches)
      return;
    try {
      FSousTaches->TraiterMessage(AMessage);
    } catch (const std::exception& E) {
      FEchec = true;
      FCourrierEnCours = false;
      FClientSmtp->SignalerEchecCourrier(MessageDe(E), FCourrier);
      FSousTaches->Annuler(false);
    }
  }
  std::string GetMessageAEnvoyer() override { return FSousTaches ? FSousTaches->GetMessageAEnvoyer() : std::string(); }
  void Annuler(bool ADeconnexion) override
  {
    if (FAnnulee)
      return;
    FAnnulee = true;
    if (FSousTaches) {
      FSousTaches->Annuler(ADeconnexion);
      if (FCourrierEnCours) {
        FCourrierEnCours = false;
        FClientSmtp->SignalerEchecCourrier("", FCourrier);
      }
    }
    TypeCourrierSmtp LCourrier;
    while (FClientSmtp->CourrierSuivant(LCourrier))
      FClientSmtp->SignalerEchecCourrier("", LCourrier);
  }

  // A line that begins with "." gets one more, and the data ends with the line ".".
  static std::string TexteTransparent(const std::string& ADonnees)
  {
    std::string LRes = ADonnees.starts_with(".") ? "." : "";
    LRes.reserve(ADonnees.size() + 8);
    for (size_t I = 0; I < ADonnees.size(); ++I) {
      LRes += ADonnees[I];
      if (ADonnees[I] == '\n' && I > 0 && ADonnees[I - 1] == '\r' && I + 1 < ADonnees.size() && ADonnees[I + 1] == '.')
        LRes += '.';
    }
    return LRes + ".\r\n";
  }

private:
  std::unique_ptr<TListeTachesClientSmtp> FSousTaches;
  TypeCourrierSmtp FCourrier;
  bool FCourrierEnCours = false;
  bool FCourrierConstruit = false;
  bool FAnnulee = false;
  bool FEchec = false;
};

class TTacheFinTLS : public TTacheClientSmtp
{
public:
  using TTacheClientSmtp::TTacheClientSmtp;
  bool GetTerminee() override { return FTerminee || !FClientSmtp->FContexteSecurite; }
  void TraiterMessage(const std::string&) override {}
  std::string GetMessageAEnvoyer() override
  {
    FTerminee = true;
    FClientSmtp->TerminerTLS();
    return {};
  }
  void Annuler(bool ADeconnexion) override
  {
    if (ADeconnexion)
      FTerminee = true;
  }

private:
  bool FTerminee = false;
};

// ---- The sequencer's side -----------------------------------------------------------------

class TAbonneCommunicationClientSmtp : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TAbonneCommunicationClientSmtp, TObjetInterfacable, IAbonneCommunication)
public:
  TAbonneCommunicationClientSmtp(TClientSmtp* AClientSmtp, std::unique_ptr<TListeTachesClientSmtp> AListeTaches)
      : FClientSmtp(AClientSmtp), FListeTaches(std::move(AListeTaches))
  {}

  // The greeting is awaited from the moment the connection is asked for.
  void TraiterActivation() override { FClientSmtp->FDebutAttenteReponse = TickMonotoneMs(); }
  void TraiterDesactivation() override {}
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string&) override { FClientSmtp->EtapeEnvoi(ACanal); }
  void TraiterFermetureCanal(uint64_t) override
  {
    FClientSmtp->FDebutAttenteReponse = 0;
    FListeTaches->Annuler(true);
  }
  void TraiterEnvoiDonnees(uint64_t, int32_t) override { FClientSmtp->FDebutAttenteReponse = TickMonotoneMs(); }
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override { FClientSmtp->EtapeReception(ACanal, ADonnees); }
  void TraiterErreur(uint64_t, const std::string& AMessage, TypeGraviteErreurCommunication) override
  {
    FClientSmtp->SignalerErreur(AMessage, true);
    FListeTaches->Annuler(true);
  }
  void TraiterTrace(const std::string& ATrace) override { FClientSmtp->Tracer(ATrace); }

  TClientSmtp* FClientSmtp;  // weak: the client owns the sequencer that holds this
  std::unique_ptr<TListeTachesClientSmtp> FListeTaches;
  bool FInterrompu = false;
};

// Run by the sequencer whenever its wait ends with nothing completed.
class TParamCommandeClientSmtp : public TParamOperationOverlapped
{
  VN_CLASSE(TParamCommandeClientSmtp, TParamOperationOverlapped)
public:
  explicit TParamCommandeClientSmtp(TClientSmtp* AClientSmtp) : FClientSmtp(AClientSmtp) {}
  void TraiterFinOperation(uint32_t, uint32_t) override { FClientSmtp->VerifierDelaiReponse(); }

private:
  TClientSmtp* FClientSmtp;  // weak
};

// ---- The client ---------------------------------------------------------------------------

TClientSmtp::TClientSmtp(const TypeConfigSmtp& AConfigSmtp, const IPtr<ICallBackClientSmtp>& ACallBack, bool AModeDecouverte)
    : FConfigSmtp(AConfigSmtp.Dupliquer()), FCallBack(ACallBack), FModeDecouverte(AModeDecouverte)
{
  if (FModeDecouverte) {
    if (FConfigSmtp.PortTcpServeur == 465) {
      FConfigSmtp.TLSImplicite = true;
      FConfigSmtp.SansChiffrement = false;
    } else if (FConfigSmtp.PortTcpServeur == 587) {
      FConfigSmtp.TLSImplicite = false;
      FConfigSmtp.SansChiffrement = false;
    }
    FMethodesAuthAcceptees = {masPlain, masLogin, masOauthBearer, masXOAuth2};
  } else {
    FConfigSmtp.Verifier();
    if (FConfigSmtp.AvecAuthentification)
      FMethodesAuthAcceptees = MethodesAuthDeGenre(FConfigSmtp.GenreAuthentification);
  }

  auto LListe = std::make_unique<TListeTachesClientSmtp>(this, false);
  bool LStartTls = !FConfigSmtp.SansChiffrement && !FConfigSmtp.TLSImplicite;
  if (!FConfigSmtp.SansChiffrement && FConfigSmtp.TLSImplicite)
    LListe->Ajouter(std::make_unique<TTacheDebutTLS>(this, false));
  LListe->Ajouter(std::make_unique<TTacheAnnonceServeur>(this));
  LListe->Ajouter(std::make_unique<TTacheEhlo>(this, false));
  if (LStartTls) {
    LListe->Ajouter(std::make_unique<TTacheStartTls>(this));
    LListe->Ajouter(std::make_unique<TTacheDebutTLS>(this, true));
    LListe->Ajouter(std::make_unique<TTacheEhlo>(this, true));
  }
  if (!FMethodesAuthAcceptees.EstVide()) {
    LListe->Ajouter(std::make_unique<TTacheAuth>(this));
    FESmtp = true;
  }
  if (!FModeDecouverte)
    LListe->Ajouter(std::make_unique<TTacheEnvoiCourriers>(this));
  LListe->Ajouter(std::make_unique<TTacheQuit>(this));
  LListe->Ajouter(std::make_unique<TTacheFinTLS>(this));

  FAbonne = IPtr<TAbonneCommunicationClientSmtp>(Creer<TAbonneCommunicationClientSmtp>(this, std::move(LListe)));
  sockaddr_storage LAdresse = ChoisirAdresseIPv4(ResoudreNomDNS(FConfigSmtp.NomServeur, std::to_string(FConfigSmtp.PortTcpServeur), 0));
  IPtr<IPointDAttacheCanauxCommunication> LPointDAttache(Creer<TPointDAttacheClientSocket>(LAdresse));
  FSequenceur = std::make_unique<TSequenceurCommunication>(LPointDAttache, IPtr<IAbonneCommunication>(FAbonne.get()), false);
  FSequenceur->SetParamCommandes(Creer<TParamCommandeClientSmtp>(this));
  FSequenceur->SetAttenteMax(AttenteMaxSequenceurMs);
}

TClientSmtp::~TClientSmtp()
{
  if (FSequenceur)
    FSequenceur->DetruireParamCommandes();
  FSequenceur.reset();
}

TListeTachesClientSmtp& TClientSmtp::ListeTaches() { return *FAbonne->FListeTaches; }

void TClientSmtp::EnvoyerTout()
{
  FSequenceur->Initialiser();
  try {
    FSequenceur->Boucler();
  } catch (...) {
    FSequenceur->Finaliser();
    throw;
  }
  FSequenceur->Finaliser();
}

void TClientSmtp::DemanderInterruption(std::string_view ARaison)
{
  {
    std::lock_guard LVerrou(FVerrouInterruption);
    FMessageInterruption = Format(ClientSmtp_RS_Interruption_S, {std::string(ARaison)});
  }
  FInterruptionDemandee.store(true, std::memory_order_release);
}

void TClientSmtp::EtapeEnvoi(uint64_t ACanal)
{
  try {
    if (FInterruptionDemandee.load(std::memory_order_acquire) && !FAbonne->FInterrompu) {
      FAbonne->FInterrompu = true;
      std::string LMessage;
      {
        std::lock_guard LVerrou(FVerrouInterruption);
        LMessage = FMessageInterruption;
      }
      SignalerErreur(LMessage, false);
      ListeTaches().Annuler(false);
    }
    std::string LTexte = ListeTaches().GetMessageAEnvoyer();
    if (!LTexte.empty())
      EnvoyerTexte(LTexte);
    EmettreDonnees(ACanal);
  } catch (const std::exception& E) {
    SignalerErreur(MessageDe(E), true);
    ListeTaches().Annuler(true);
  }
}

void TClientSmtp::EtapeReception(uint64_t ACanal, TBytes& ADonnees)
{
  // After QUIT the wait goes on, so that a server that keeps the connection is left in time.
  if (!FApresQuit)
    FDebutAttenteReponse = 0;
  try {
    TraiterDonneesRecues(ADonnees);
  } catch (const std::exception& E) {
    SignalerErreur(MessageDe(E), true);
    ListeTaches().Annuler(true);
    return;
  }
  try {
    for (std::string LLigne = ExtraireLigne(); !LLigne.empty(); LLigne = ExtraireLigne()) {
      if (ListeTaches().GetTerminee())
        Tracer("[Info] Message reçu alors que les tâches sont terminées");
      else
        ListeTaches().TraiterMessage(LLigne);
    }
  } catch (const std::exception& E) {
    SignalerErreur(MessageDe(E), false);
    ListeTaches().Annuler(false);
  }
  EtapeEnvoi(ACanal);
}

void TClientSmtp::TraiterDonneesRecues(TBytes& ADonnees)
{
  Tracer(Format("<- %d octets reçus", {static_cast<int32_t>(ADonnees.size())}));
  if (FContexteSecurite) {
    // Complete once the handshake is: the context's answer only says that no record was cut,
    // and lines that follow the handshake in the same bytes must reach the tasks after it.
    (void)FContexteSecurite->TraiterDonneesRecues(ADonnees);
    FDernierEchangeTLSComplet = FContexteSecurite->Etat() >= etlsEtabli;
    TBytes LClair = FContexteSecurite->ExtraireDonneesRecues();
    FDonneesRecues.insert(FDonneesRecues.end(), LClair.begin(), LClair.end());
  } else
    FDonneesRecues.insert(FDonneesRecues.end(), ADonnees.begin(), ADonnees.end());
  ADonnees.clear();
}

std::string TClientSmtp::ExtraireLigne()
{
  std::string LLigne;
  if (!ExtraireLigneSmtp(FDonneesRecues, FUtf8, LLigne))
    return {};
  Tracer("<< " + TexteVisibleSmtp(LLigne));
  return LLigne;
}

void TClientSmtp::EnvoyerTexte(const std::string& ATexte)
{
  std::string LVisible = ATexte;
  for (const std::string& LSecret : FSecrets)
    if (!LSecret.empty())
      RemplacerToutesOccurrences(LVisible, LSecret, MasqueSecret);
  Tracer(">> " + TexteVisibleSmtp(LVisible));
  TBytes LOctets = (FUtf8 ? TEncoding::UTF8() : TEncoding::ASCII()).GetBytes(ATexte);
  if (FContexteSecurite)
    FContexteSecurite->ChiffrerDonnees(LOctets);
  else
    FDonneesAEnvoyer.insert(FDonneesAEnvoyer.end(), LOctets.begin(), LOctets.end());
}

void TClientSmtp::EmettreDonnees(uint64_t ACanal)
{
  // Once the channels are being closed nothing more goes out (a write would only fail).
  if (FFermetureCanalDemandee)
    return;
  if (FContexteSecurite) {
    TBytes LChiffre = FContexteSecurite->ExtraireDonneesAEnvoyer();
    FDonneesAEnvoyer.insert(FDonneesAEnvoyer.end(), LChiffre.begin(), LChiffre.end());
  }
  if (FDonneesAEnvoyer.empty())
    return;
  Tracer(Format("-> %d octets émis", {static_cast<int32_t>(FDonneesAEnvoyer.size())}));
  TBytes LDonnees;
  LDonnees.swap(FDonneesAEnvoyer);
  FSequenceur->DemanderEnvoiDonnees(ACanal, LDonnees, IdEchangeSmtp);
}

void TClientSmtp::VerifierDelaiReponse()
{
  if (FFermetureCanalDemandee || FDebutAttenteReponse == 0)
    return;
  int64_t LLimite = FApresQuit ? DelaiFermetureApresQuitMs : FConfigSmtp.TimeOut;
  if (TickMonotoneMs() - FDebutAttenteReponse <= LLimite)
    return;
  FFermetureCanalDemandee = true;
  if (FApresQuit)
    Tracer(ClientSmtp_RS_DelaiDepasse.Texte());
  else
    FCallBack->TraiterErreur(ClientSmtp_RS_DelaiDepasse.Texte());
  FSequenceur->DemanderArret(true);
}

void TClientSmtp::Tracer(const std::string& ATexte) { FCallBack->TraiterTrace(ATexte); }

void TClientSmtp::SignalerErreur(const std::string& AMessage, bool AFatale)
{
  // Once the channels are being closed, what the transport says of it is no news.
  if (FApresQuit || (AFatale && FFermetureCanalDemandee))
    Tracer("Exception ignorée : " + AMessage);
  else
    FCallBack->TraiterErreur(AMessage);
  if (AFatale && !FFermetureCanalDemandee) {
    FFermetureCanalDemandee = true;
    FSequenceur->DemanderArret(true);
  }
}

void TClientSmtp::SignalerEchecCourrier(const std::string& AMessage, const TypeCourrierSmtp& ACourrier)
{
  FCallBack->TraiterEchecCourrierEnvoye(AMessage, ACourrier);
}

void TClientSmtp::SignalerSuccesCourrier(const TypeCourrierSmtp& ACourrier) { FCallBack->TraiterSuccesCourrierEnvoye(ACourrier); }

void TClientSmtp::DemarrerTLS()
{
  if (FContexteSecurite)
    return;
  Tracer("(Négociation TLS)");
  bool LAnciennes = FModeDecouverte || FConfigSmtp.AccepterAnciennesVersionsTLS;
  FContexteSecurite =
    CreerContexteSecuriteTLS(CreerIdentificationTLSClient(FConfigSmtp.NomServeur, LAnciennes, nullptr, CDrapeauxRequeteClientTLS));
  FContexteSecurite->Demarrer();
}

bool TClientSmtp::TLSEtabli()
{
  if (!FDernierEchangeTLSComplet)
    return false;
  bool LObsolete = false;
  Tracer("Info TLS : " + FContexteSecurite->DescriptionConnexion(LObsolete));
  if (FModeDecouverte)
    FConfigSmtp.AccepterAnciennesVersionsTLS = LObsolete;
  return true;
}

void TClientSmtp::TerminerTLS()
{
  Tracer("(Fin TLS)");
  FContexteSecurite->Terminer();
}

void TClientSmtp::TraiterLigneEhlo(const std::string& ATexte)
{
  bool LUtf8Avant = FCapacites.SmtpUtf8;
  LireCapaciteEhlo(ATexte, !FMethodesAuthAcceptees.EstVide(), FCapacites);
  if (FCapacites.SmtpUtf8 && !LUtf8Avant)
    FUtf8 = true;
}

TypeMethodeAuthSmtp TClientSmtp::ChoisirMethodeAuth() const
{
  for (TypeMethodeAuthSmtp LMethode : {masPlain, masLogin, masOauthBearer, masXOAuth2})
    if (FCapacites.MethodesAuth.Contient(LMethode) && FMethodesAuthAcceptees.Contient(LMethode))
      return LMethode;
  // a server that names no mechanism we know may still take PLAIN
  if (FCapacites.MethodesAuth.EstVide() && FMethodesAuthAcceptees.Contient(masPlain))
    return masPlain;
  throw Exception(ClientSmtp_RS_MethodeAuthNonSupportee.Texte());
}

bool TClientSmtp::ConclureDecouverteAuth()
{
  if (!FModeDecouverte)
    return false;
  const TypeMethodesAuthSmtp& LAnnoncees = FCapacites.MethodesAuth;
  FConfigSmtp.AvecAuthentification = !LAnnoncees.EstVide();
  if (!LAnnoncees.EstVide() && (LAnnoncees * MethodesAuthDeGenre(FConfigSmtp.GenreAuthentification)).EstVide())
    for (TypeGenreAuthentificationSmtp LGenre : {gasIdentifiantMotDePasse, gasOAuth})
      if (!(LAnnoncees * MethodesAuthDeGenre(LGenre)).EstVide()) {
        FConfigSmtp.GenreAuthentification = LGenre;
        break;
      }
  return true;
}

bool TClientSmtp::CourrierSuivant(TypeCourrierSmtp& ACourrier)
{
  if (FIndiceProchainCourrier >= FCourriers.size()) {
    FCourriers = FCallBack->DemanderApprovisionement();
    FIndiceProchainCourrier = 0;
  }
  if (FCourriers.empty())
    return false;
  ACourrier = FCourriers[FIndiceProchainCourrier++].Dupliquer();
  return true;
}

std::vector<std::string> TClientSmtp::CommandesEnveloppe(const TypeCourrierSmtp& ACourrier, bool ASmtpUtf8)
{
  std::vector<std::string> LRes{"MAIL FROM: " + AdresseEnveloppe(ACourrier.Expediteur.Adresse, true, ASmtpUtf8) + "\r\n"};
  for (const std::string& LAdresse : ACourrier.AdressesDestinataires())
    LRes.push_back("RCPT TO: " + AdresseEnveloppe(LAdresse, false, ASmtpUtf8) + "\r\n");
  return LRes;
}

std::string TClientSmtp::AdresseEnveloppe(std::string_view AAdresse, bool AMailFrom, bool ASmtpUtf8)
{
  for (char c : AAdresse)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      throw Exception(ClientSmtp_RS_AdresseIncorrecte_S, {std::string(AAdresse)});
  if (EstAscii(AAdresse))
    return "<" + std::string(AAdresse) + ">";
  if (ASmtpUtf8)
    return "<" + std::string(AAdresse) + ">" + (AMailFrom ? " SMTPUTF8" : "");
  size_t LArobase = AAdresse.rfind('@');
  std::string_view LLocale = LArobase == std::string_view::npos ? std::string_view() : AAdresse.substr(0, LArobase);
  // Only the domain has an ASCII form; an accented mailbox name needs SMTPUTF8.
  if (LArobase == std::string_view::npos || !EstAscii(LLocale))
    throw Exception(ClientSmtp_RS_AdresseIncorrecte_S, {std::string(AAdresse)});
  std::string LDomaine(AAdresse.substr(LArobase + 1));
  char* LAscii = nullptr;
  int LCode = idn2_to_ascii_8z(LDomaine.c_str(), &LAscii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
  if (LCode != IDN2_OK) {
    idn2_free(LAscii);
    throw Exception(ClientSmtp_RS_AdresseIncorrecte_S, {std::string(AAdresse)});
  }
  std::string LRes = "<" + std::string(LLocale) + "@" + LAscii + ">";
  idn2_free(LAscii);
  return LRes;
}
