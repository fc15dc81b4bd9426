#pragma once
// The rules of a server's password policy as a small HTML view beside a password edit: listed
// plainly first, then, after each attempt to validate, each rule with a green check when the
// typed password meets it or a red cross when it does not.
//
//   TViewerContraintesMDP* LVue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
//       LPanneau, 8, {OGMDP_AvecAuMoinsUnChiffre}, true, false);
//   LVue->SetAlign(alTop);
//   bool LOk = TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(8, {OGMDP_AvecAuMoinsUnChiffre}, LMdp,
//                                                                     {LNom, LIdentifiant}, false, false, LVue);
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Securite/UtilitaireMotDePasse.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Titre, "Le mot de passe doit :");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Taille, "contenir au moins %d caractères");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Chiffre, "contenir au moins un caractère numérique");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Lettre, "contenir au moins une lettre");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Special, "contenir au moins un caractère spécial \r\n(ni lettre, ni chiffre)");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_MajMin, "mélanger des minuscules et des majuscules");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_Login, "être différent du nom et de l'identifiant");
VN_RESOURCESTRING(ViewerContraintesMotDePasse_RS_MotDePasseDifferent, "être différent du mot de passe actuel");

// The rules in the order the view lists them; scoped, since names such as Taille or Login would
// clash at global scope.
enum class TLigneAAfficher : uint8_t { Taille, Chiffre, Lettre, Special, MajMin, Login, NouveauMDP };
// The rules shown, each with whether the typed password meets it.
using TLignesAAfficher = std::map<TLigneAAfficher, bool>;

// The pictures of a met and of an unmet rule, resolved by the renderer from the resource bundle.
inline constexpr std::string_view CImageContrainteRespectee = "CocheVerte";
inline constexpr std::string_view CImageContrainteNonRespectee = "CocheCroixRouge";

class TViewerContraintesMDP : public TVnHTMLViewer
{
  VN_CLASSE(TViewerContraintesMDP, TVnHTMLViewer)
public:
  explicit TViewerContraintesMDP(TComponent* AOwner = nullptr) : TVnHTMLViewer(AOwner) {}

  // Loads the lines laid out at the parent's width; the viewer takes the height of its content.
  void AfficherContraintes(int32_t ATailleMinMotDePasse, const TLignesAAfficher& ALignes, bool AAvecCoches);
  // The document that AfficherContraintes loads.
  static std::string HTMLContraintes(int32_t ATailleMinMotDePasse, const TLignesAAfficher& ALignes, bool AAvecCoches);
};

class TUtilitaireMotDePasseFrame : public TUtilitaireMotDePasse
{
  VN_CLASSE(TUtilitaireMotDePasseFrame, TUtilitaireMotDePasse)
public:
  // A viewer owned by and placed in AParent, listing every rule of the policy as not yet met,
  // without marks. The caller aligns it.
  static TViewerContraintesMDP* CreateViewerInitialiseSansCoches(TWinControl* AParent, int32_t ATailleMinMotDePasse,
                                                                 TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                                                 bool AChaineInterditesPresente, bool AInterdireMDPIdentique);
  // Checks the password, shows the verdict of each rule on AFrame; True when every rule is met.
  static bool VerifContraintesUpdateFrame(int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                          std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites,
                                          bool AInterdireMDPIdentique, bool AMotDePasseIdentique, TViewerContraintesMDP* AFrame);
};
