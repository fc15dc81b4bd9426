/*
 * Builds a support request's subject and page, then sends them with the attachments through the
 * web service or as an HTML e-mail. Initialiser must run before anything else, since it sets the
 * recipient, the software version and the topics offered. EnvoyerMailAssistance asks the virtual
 * GetMethodeEnvoi for the road, and both roads return an IResultat that it shows. The e-mail road
 * prepares the message here but leaves the sending to the virtual EnvoyerParSmtp, which a derived
 * class supplies.
 */
#include "AdminServeur/Assistance/CourrierAssistanceSimple.h"

#include <filesystem>

#include "AdminServeur/Assistance/PageCourrierAssistance.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Messagerie/AffichageResultat.h"
#include "CommunProduits/Messagerie/EnvoiCourriersHtml.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Writes each attachment offered and ticked into memory and hands it to AJoindre; one whose
// content cannot be made is left out.
template <class F>
void JoindrePiecesJointes(TypePiecesJointesCourrierAssistance& APieces, F AJoindre)
{
  // Both sending roads go through this loop, so they carry the same selection of attachments.
  for (const IPtr<IPieceJointeCourrierAssistance>& P : APieces) {
    if (!P || !P->EstDisponible() || !P->GetJointe())
      continue;
    // A new stream for each attachment, gone at the end of the turn: AJoindre must have taken the
    // content before it returns.
    TMemoryStream LFlux;
    if (P->EcrireDansFlux(LFlux))
      AJoindre(P->GetNomFichier(), LFlux);
  }
}

std::vector<uint8_t> ContenuFichier(const std::string& AChemin)
{
  TFileStream LFichier(AChemin, fmOpenRead);
  std::vector<uint8_t> LOctets(static_cast<size_t>(LFichier.GetSize()));
  // An empty file gives an empty vector without a read.
  if (!LOctets.empty())
    LFichier.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  return LOctets;
}
}  // namespace

TCourrierAssistanceSimple::TCourrierAssistanceSimple(IPtr<IInformationApplication> AInformationApplication,
                                                     IPtr<ISessionsClientsHttp> ASessionsHttp, IPtr<IAttente> AAttente)
    : FSessionsHttp(std::move(ASessionsHttp)), FAttente(std::move(AAttente)), FInformationApplication(std::move(AInformationApplication))
{
  // Made in the body from the members, because the parameters have been moved from by then.
  FGestionContactAssistance =
    std::make_unique<TGestionContactAssistance>(FSessionsHttp, FAttente, InfosVarneth(FInformationApplication).UrlAssistance);
}

TCourrierAssistanceSimple::~TCourrierAssistanceSimple() = default;

void TCourrierAssistanceSimple::Initialiser()
{
  FMethodeEnvoi = me_Http;
  FAvecVersionBase = false;
  FVersionBase = TypeVersion();
  FVersionLogiciel = FInformationApplication->GetVersion();
  const TypeInfosVarneth LInfos = InfosVarneth(FInformationApplication);
  const size_t LProduit = static_cast<size_t>(FInformationApplication->GetProduit());
  // The product's number is the index into the address list. With 3 addresses, product 2 takes the
  // last one and product 3 gets an empty recipient.
  FEMailContact = LProduit < LInfos.AdresseMailSAV.size() ? LInfos.AdresseMailSAV[LProduit] : std::string();
  // In debug the option's address replaces the support address, even when it is empty.
  if (GOptionsCommunProduits.debug)
    FEMailContact = GOptionsCommunProduits.CourrierAssistance.emaildestinataire;
  FFonctionsDemandesWDI = GetFonctionsDemandes(FInformationApplication);
}

// Does not consult FMethodeEnvoi: at this level SetMethodeEnvoi only remembers a choice, which a
// derived class may use.
TypeMethodeEnvoi TCourrierAssistanceSimple::GetMethodeEnvoi() { return me_Http; }

IPtr<IResultat> TCourrierAssistanceSimple::EnvoyerParSmtp(TEnvoiCourriersHtml&) { return nullptr; }

void TCourrierAssistanceSimple::SetCodeFonctionDemande(int32_t ACode)
{
  // Searches the current list, so SetFonctionsDemandes has to come first. Code and label change
  // together, and the first topic with the code wins.
  for (const TypeFonctionDemandeWDI& F : FFonctionsDemandesWDI)
    if (F.CodeWDI == ACode) {
      FCodeFonction = ACode;
      FFonctionDemande = F.Libelle;
      return;
    }
}

bool TCourrierAssistanceSimple::EnvoyerMailAssistance(bool AModeRapide, const std::string& AIdentifiantSaviste)
{
  // Asked once and kept: the same answer picks the road and later tells what an absent result
  // means.
  const TypeMethodeEnvoi LMethode = GetMethodeEnvoi();
  const std::string LSujet = SujetCourrierAssistance(*this, AModeRapide);
  // The page is built before the progress is shown, so a failure here leaves no form on screen.
  const std::string LPage = PageCourrierAssistance(*this, AModeRapide, AIdentifiantSaviste, LSujet);
  IPtr<IResultat> LResultat;
  if (FProgression)
    FProgression->Afficher();
  try {
    LResultat = LMethode == me_Http ? EnvoyerParServiceWeb(LSujet, LPage) : EnvoyerParCourriel(LSujet, LPage);
  } catch (...) {
    // The progress must not stay up when the exception leaves for the caller.
    if (FProgression)
      FProgression->Masquer();
    throw;
  }
  if (FProgression)
    FProgression->Masquer();
  // An absent result shows nothing. It counts as sent by e-mail, but as not sent by the web
  // service.
  if (!LResultat)
    return LMethode == me_Smtp;
  (void)AfficherResultat(LResultat, "", false, true, emDefaut);
  return !LResultat->EstErreur();
}

IPtr<IResultat> TCourrierAssistanceSimple::EnvoyerParServiceWeb(const std::string& ASujet, const std::string& APage)
{
  TMailAssistance LMail;
  LMail.SetClientId(NumeroClient());
  LMail.SetProduit(CodeProduit(FInformationApplication->GetProduit()));
  LMail.SetDestinataire(FEMailContact);
  LMail.SetExpediteur(FAdresseExpediteur);
  LMail.SetSujet(ASujet);
  LMail.SetDescription(APage);
  if (!FNomFichierZip.empty())
    LMail.AjouterFichier(FNomFichierZip);
  JoindrePiecesJointes(FPiecesJointes, [&](const std::string& ANom, TMemoryStream& AFlux) { LMail.AjouterFlux(ANom, AFlux); });
  // Handed over just before sending, so that a progress set at any time since construction is the
  // one used.
  FGestionContactAssistance->SetProgression(FProgression);
  return FGestionContactAssistance->EnvoyerAttente(LMail);
}

IPtr<IResultat> TCourrierAssistanceSimple::EnvoyerParCourriel(const std::string& ASujet, const std::string& APage)
{
  TEnvoiCourriersHtml LEnvoi(FInformationApplication->GetNomProduit(), FInformationApplication->LibelleVersion(4, 0), false);
  TCourrierHtml* LCourrier = LEnvoi.NouveauCourrierHtml();
  // The headers carry what the web service receives as fields, client number and product, and add
  // the topic, country, language and ticket.
  LCourrier->AjouterEntetePersonnalise(Format("X-NClient: %s", {NumeroClient()}));
  LCourrier->AjouterEntetePersonnalise(Format("X-Gamme: %s", {CodeProduit(FInformationApplication->GetProduit())}));
  // Topic 12 labelled "Notes" gives "X-Fonction: 12|Notes"; with no topic chosen it is
  // "X-Fonction: 0|".
  LCourrier->AjouterEntetePersonnalise(Format("X-Fonction: %d|%s", {FCodeFonction, FFonctionDemande}));
  LCourrier->AjouterEntetePersonnalise(Format("X-PaysDistribution: %s", {CodePays(FInformationApplication->GetPaysDistribution())}));
  LCourrier->AjouterEntetePersonnalise(Format("X-LangueLogiciel: %s", {CodeLangueCourante_RS_SP_CodeLangueIetf.Texte()}));
  LCourrier->AjouterEntetePersonnalise(Format("X-NTicket : %s", {FNumTicket}));
  LCourrier->AjouterDestinatairesDeGenre(TCourrierHtml::ConstruireNomsEtAdressesEMail("", "", FEMailContact), gdeDirect);
  LCourrier->SetObjet(ASujet);
  LCourrier->SetContenuHtml(APage);
  // The mail takes the bytes and the bare file name, "base.zip" for "SAV/base.zip", so the local
  // folder is not sent along.
  if (!FNomFichierZip.empty())
    LCourrier->AjouterPieceJointe(ContenuFichier(FNomFichierZip), std::filesystem::path(FNomFichierZip).filename().string());
  JoindrePiecesJointes(FPiecesJointes,
                       [&](const std::string& ANom, TMemoryStream& AFlux) { LCourrier->AjouterPieceJointe(AFlux.Octets(), ANom); });
  // Covers the sending alone: its failure becomes a result shown to the user, while one in the
  // preparation above, such as reading the zip, goes up through EnvoyerMailAssistance.
  try {
    return EnvoyerParSmtp(LEnvoi);
  } catch (const std::exception& E) {
    return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(std::string(E.what()))));
  }
}
