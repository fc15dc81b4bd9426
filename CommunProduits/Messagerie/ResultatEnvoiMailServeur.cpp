#include "CommunProduits/Messagerie/ResultatEnvoiMailServeur.h"

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/FormatageResultat.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
const char* const CRLF = "\r\n";

// The counts' lines that both results share but the words of a success.
struct TTextesComptes
{
  const TChaineRessource& UnEnvoye;
  const TChaineRessource& TousEnvoyes;
  const TChaineRessource& UnSur;
  const TChaineRessource& PlusieursSur;
  const TChaineRessource& PlusieursEchecs;
};

std::string LignesComptes(int32_t S, int32_t E, const TTextesComptes& ATextes)
{
  const int32_t T = S + E;
  if (T == 0)
    return ResultatEnvoiMailServeur_RS_AucunEnvoi.Texte();
  if (E == 0)
    return T == 1 ? ATextes.UnEnvoye.Texte() : Format(ATextes.TousEnvoyes, {T});
  if (S == 0)
    return T == 1 ? ResultatEnvoiMailServeur_RS_UnNonEnvoye.Texte() : Format(ResultatEnvoiMailServeur_RS_AucunEnvoye_D, {T});
  std::string LRes = S == 1 ? Format(ATextes.UnSur, {T}) : Format(ATextes.PlusieursSur, {S, T});
  return LRes + CRLF + (E == 1 ? Format(ResultatEnvoiMailServeur_RS_UnEchecSur_D, {T}) : Format(ATextes.PlusieursEchecs, {E, T}));
}

}  // namespace

void TResultatCompteEnvoiMail::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FNbSucces);
  AFormateur->EcrireInteger(FNbEchec);
  AFormateur->EcrireCompte(static_cast<int32_t>(FDestinataires.size()));
  for (const std::string& LAdresse : FDestinataires)
    AFormateur->EcrireChaine(LAdresse);
}

void TResultatCompteEnvoiMail::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultat::Deserialiser(AFormateur, AFormat);
  FNbSucces = AFormateur->LireInteger();
  FNbEchec = AFormateur->LireInteger();
  FDestinataires.clear();
  for (int32_t I = AFormateur->LireCompte(); I > 0; --I)
    FDestinataires.insert(AFormateur->LireChaine());
}

std::string TResultatCompteEnvoiMail::LignesDestinataires() const
{
  if (FNbEchec <= 0)
    return {};
  if (FDestinataires.size() == 1)
    return CRLF + Format(ResultatEnvoiMailServeur_RS_UnDestinataire_S, {*FDestinataires.begin()});
  std::string LRes = CRLF + ResultatEnvoiMailServeur_RS_Destinataires.Texte();
  for (const std::string& LAdresse : FDestinataires)
    LRes += CRLF + std::string("\t") + LAdresse;
  return LRes;
}

std::string TResultatEnvoiMailServeur::GetMessage()
{
  return LignesComptes(FNbSucces, FNbEchec,
                       {ResultatEnvoiMailServeur_RS_UnEnvoyeServeur, ResultatEnvoiMailServeur_RS_TousEnvoyesServeur_D,
                        ResultatEnvoiMailServeur_RS_UnSurServeur_D, ResultatEnvoiMailServeur_RS_PlusieursSurServeur_DD,
                        ResultatEnvoiMailServeur_RS_PlusieursEchecsSur_DD}) +
    LignesDestinataires();
}

std::string TResultatEnvoiCourrier::TexteResume()
{
  return LignesComptes(FNbSucces, FNbEchec,
                       {ResultatEnvoiMailServeur_RS_UnEnvoye, ResultatEnvoiMailServeur_RS_TousEnvoyes_D,
                        ResultatEnvoiMailServeur_RS_UnSur_D, ResultatEnvoiMailServeur_RS_PlusieursSur_DD,
                        ResultatEnvoiMailServeur_RS_CertainsNonEnvoyes_DD});
}

std::string TResultatEnvoiCourrier::MessageResultat() { return TexteResume() + LignesDestinataires(); }

std::string TResultatEnvoiCourrier::TexteJournal()
{
  return TexteResultatAvecDetails(IPtr<IResultat>(static_cast<IResultatEnvoiCourrierServeur*>(this)), 0);
}

std::string TResultatEnvoiCourrier::ResumeHtml()
{
  const int32_t S = FNbSucces, E = FNbEchec, T = S + E;
  std::string LTitre, LCouleur, LTexte;
  if (T == 0)
    LTexte = ResultatEnvoiMailServeur_RS_AucunEnvoi.Texte();
  else if (E == 0) {
    LTitre = ResultatEnvoiMailServeur_RS_EnvoiTermine.Texte();
    LCouleur = "#000000";
    LTexte = T == 1 ? ResultatEnvoiMailServeur_RS_UnEnvoye.Texte() : Format(ResultatEnvoiMailServeur_RS_TousEnvoyes_D, {T});
  } else {
    LTitre = ResultatEnvoiMailServeur_RS_EnvoiEchoue.Texte();
    LCouleur = "#FF0000";
    if (S > 0)
      LTexte = Format(ResultatEnvoiMailServeur_RS_CertainsNonEnvoyes_DD, {E, T});
    else
      LTexte = T == 1 ? ResultatEnvoiMailServeur_RS_UnNonEnvoye.Texte() : Format(ResultatEnvoiMailServeur_RS_AucunEnvoye_D, {T});
  }
  return Format(ModeleResumeHtmlEnvoiCourrier, {LTitre, LCouleur, LTexte});
}

void TResultatEnvoiCourrier::SerialiserDansXml(xmlNode* AElement)
{
  PoserAttribut(AElement, "genreUtilisateur", std::to_string(FGenreUtilisateur));
  PoserAttribut(AElement, "identUtilisateur", std::to_string(FIdentUtilisateur));
  AjouterElement(AElement, "NbSucces", std::to_string(FNbSucces));
  AjouterElement(AElement, "NbEchec", std::to_string(FNbEchec));
  // no address is ever stored in clear
  xmlNode* LDestinataires = AjouterElement(AElement, "Destinataires");
  for (const std::string& LAdresse : FDestinataires)
    AjouterElement(LDestinataires, "Destinataire", TypeLoginOffusque::Create(LAdresse).ValeurHexa());
  xmlNode* LErreurs = AjouterElement(AElement, "Erreurs");
  for (const IPtr<IResultat>& LSousResultat : GetSousResultats()) {
    const std::string LMessage = LSousResultat ? LSousResultat->GetMessage() : std::string();
    if (!LMessage.empty())
      AjouterElement(LErreurs, "Erreur", LMessage);
  }
}

void TResultatEnvoiCourrier::DeserialiserDepuisXml(const xmlNode* AElement)
{
  // the kind is a byte: its low byte, as the server's own reader takes it
  FGenreUtilisateur = static_cast<uint8_t>(StrToInt(ValeurAttribut(AElement, "genreUtilisateur")));
  FIdentUtilisateur = StrToInt(ValeurAttribut(AElement, "identUtilisateur"));
  auto TextePremier = [](const xmlNode* ANoeud) {
    const xmlNode* LTexte = PremierTexteFils(ANoeud);
    return LTexte ? ValeurNoeud(LTexte) : std::string();
  };
  for (const xmlNode* LFils : ElementsFils(AElement)) {
    const std::string LNom = NomNoeud(LFils);
    if (LNom == "Destinataires") {
      for (const xmlNode* LDestinataire : ElementsFils(LFils, "Destinataire"))
        FDestinataires.insert(TypeLoginOffusque::CreateHexa(TextePremier(LDestinataire)).ValeurEnClair());
    } else if (LNom == "Erreurs") {
      for (const xmlNode* LErreur : ElementsFils(LFils, "Erreur")) {
        try {
          const std::string LMessage = TextePremier(LErreur);
          if (!LMessage.empty())
            AjouterSousResultat(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(LMessage))));
        } catch (const Exception&) {
          // one unreadable error does not lose the campaign
        }
      }
    } else if (LNom == "NbSucces")
      FNbSucces = StrToInt(TextePremier(LFils));
    else if (LNom == "NbEchec")
      FNbEchec = StrToInt(TextePremier(LFils));
  }
}
