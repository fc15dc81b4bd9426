#pragma once
// The connections of one managed server in a skinned list, with the administrator's actions on
// them: disconnect the selected users (or a relay, the HTTP server, the web service, the
// data-exchange client) and ask the selected clients for information.
//
//   auto* LFrame = Creer<TFrameUtilisateurConnecte>(LPage, LServiceInfos);   // nil service: empty list
//   LFrame->DefinirAction(LAction);                      // subscribes itself, refreshes
//   LFrame->DefinirGestionColonneApplication(LColonneAppli);
//   LFrame->Parent = LPage;
//
// The rows come from the display table TAffichageListeUtilisateurConnecte; the actions run
// through the page's IActionAffichageUtilisateurConnecte. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Application/I_ActionAffichageUtilisateurConnecte.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "AdminServeur/Application/AffichageListeUtilisateurConnecte.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameUtilisateurConnecte;
class TMenuItem;
class TVnPopupMenu;

VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_OrdonnerParMode, "Ordonner par mode de connexion");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_ConfirmerPlusieurs, "Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_ConfirmerUtilisateur, "Voulez-vous vraiment déconnecter l'utilisateur");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_ConfirmerRelais, "Voulez-vous vraiment déconnecter le Relais ?");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_ConfirmerServeurHttp, "Voulez-vous vraiment déconnecter le Serveur HTTP ?");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_ConfirmerServiceWeb, "Voulez-vous vraiment déconnecter le Service Web ?");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_ConfirmerEchangeData, "Voulez-vous vraiment déconnecter le BREVANE Sorvel.data ?");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_DeconnecterRelais, "Déconnecter le %s");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_DeconnecterServeurHttp, "Déconnecter %s");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_DeconnecterUtilisateur, "Déconnecter l'utilisateur %s");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_DeconnecterPlusieurs, "Déconnecter les utilisateurs sélectionnés");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_DemanderInfos, "Demander infos clients sélectionnés");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_HintModeExclusif, "Ce client est en mode usage exclusif");
VN_RESOURCESTRING(FrameUtilisateurConnecte_RS_HintModeExclusifVerrouille,
                  "L'état de la connexion de ce client empêche le passage en mode usage exclusif");

// The workstation name sent with an information request: the text before the blank that precedes
// the first ":" ("PC12 :10.0.0.4" gives "PC12"), the whole text when that colon is among its first
// two characters or absent.
std::string NomPosteDeTexte(const std::string& APoste);

// One column of the list: draws the cells of its kind for the frame's rows.
class TInfoColUtilisateurConnecte : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColUtilisateurConnecte, TVnInfoColonneClientGraphique)
public:
  TInfoColUtilisateurConnecte() = default;
  // Adds the column to AListe with the identifier, titles, width and title hint of AGenre.
  void CreateCol(TVnSkinListe* AListe, TFrameUtilisateurConnecte* AFrame, const TObjetsParClasse& AObjets,
                 TypeColonneUtilisateurConnecte AGenre);

  TypeColonneUtilisateurConnecte Genre() const { return FGenre; }

  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect, TListKltDrawState AState,
                                 const TypeInfoCumul& AInfosCumul) override;

private:
  void DessinerLigne(const TypeAffUtilisateurConnecte& ALigne, TRect ARect, TListKltDrawState AState);

  TypeColonneUtilisateurConnecte FGenre = TCUC_Poste;
  TFrameUtilisateurConnecte* FFrame = nullptr;  // weak: the frame owns the list
};

class TFrameUtilisateurConnecte : public TVnSkinFrame, public IActualisable
{
  VN_CLASSE(TFrameUtilisateurConnecte, TVnSkinFrame, IActualisable)
public:
  // Built over AServiceInfos (nil: the list stays empty) and refreshed once by AfterConstruction
  // (Creer<> runs it).
  explicit TFrameUtilisateurConnecte(TComponent* AOwner = nullptr, const IPtr<IServiceInfosServeur>& AServiceInfos = nullptr);
  ~TFrameUtilisateurConnecte() override;
  void BeforeDestruction() override;

  // Detaches the former action, subscribes to the new one, reads the console's own session, refreshes.
  void DefinirAction(const IPtr<IActionAffichageUtilisateurConnecte>& AAction);
  // Versions and the application column come with a service; the columns are rebuilt.
  void DefinirGestionColonneApplication(const IPtr<IGestionColonneApplication>& AService);
  // IActualisable
  void Actualiser() override;
  bool EstServeurEnModeExclusif() const;

  TVnSkinListe* ListeConnections() const { return FListe; }
  TAffichageListeUtilisateurConnecte* Table() const { return FTable.get(); }
  const IPtr<IActionAffichageUtilisateurConnecte>& Action() const { return FAction; }
  const IPtr<IGestionColonneApplication>& GestionColonneApplication() const { return FGestionColonneApplication; }
  const TGUID& IdSessionCourante() const { return FIdSessionCourante; }

  // The row shown at data row ARang of the list (from 1); nil when there is none.
  const TypeAffUtilisateurConnecte* LigneAuRang(int32_t ARang) const;
  // The selected rows that still exist, in selection order.
  std::vector<const TypeAffUtilisateurConnecte*> LignesSelectionnees() const;

  bool PeutDeconnecter(const TypeAffUtilisateurConnecte& ALigne) const;
  // Asks the confirmation of the disconnection; false without asking for a kind that has no text.
  bool ConfirmerDeconnexion(TypeGenreApplicationVarne AGenre, bool AUneSeuleLigne, const TypeAffUtilisateurConnecte& ALigne);
  // The disconnection of the selection (also the Delete key and the menu item).
  void DeconnecterSelection();
  void DemanderInfosClientsSelection();
  // Whether the actions can reach the server: an action whose service is available.
  bool ActionsDisponibles() const;
  // Rebuilds the items of the pop-up menu for the current selection.
  void ReconstruireMenu();
  TVnPopupMenu* MenuListe() const { return FMenu; }
  // The hint of a data cell (ARang a data row from 1), and whether it shows even when the text fits.
  std::string HintCellule(TypeColonneUtilisateurConnecte AColonne, int32_t ARang) const;
  bool ForcerHint(TypeColonneUtilisateurConnecte AColonne, int32_t ARang) const;
  // The drag caption: the user text of the first selected row, "???" without one.
  std::string InfoFantome() const;
  // The grouping by user kind, as the families button sets it.
  void DefinirOrdonnerParMode(bool AOrdonner);
  // Shares the frame's width among the columns that follow it.
  void AjusterColonnes();

protected:
  void ConstruireFrame() override;

private:
  void DefinirColonnes();
  void TransmettreColonnesTri();
  void ListeConnectionsSurSuppression(TObject* ASender);
  void ListeConnectionsSurTrierColonnes(TObject* ASender, TypeTrisChanges AChangements);
  std::string ListeConnectionsSurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);
  std::string ListeConnectionsSurAccederHint(TObject* ASender, int32_t AColonne, int32_t ALigne, const std::string& ANomColonne,
                                             int32_t& ALargeurSup);
  bool ListeConnectionsSurForcerHint(TObject* ASender, int32_t ALigne, const std::string& ANomColonne);
  void ListeConnectionsBoutonFamillesClick(TObject* ASender);
  void VnSkinFramePostResize(TObject* ASender);
  void MenuAvantAffichage(TObject* ASender);
  void MenuDeconnecterClick(TObject* ASender);
  void MenuDemanderInfosClick(TObject* ASender);

  TVnSkinListe* FListe = nullptr;  // owned by the frame as a component
  TVnPopupMenu* FMenu = nullptr;  // owned by the frame as a component
  TObjetPossede<TAffichageListeUtilisateurConnecte> FTable;
  IPtr<IActionAffichageUtilisateurConnecte> FAction;
  IPtr<IGestionColonneApplication> FGestionColonneApplication;
  IPtr<IServiceInfosServeur> FServiceInfos;
  TGUID FIdSessionCourante{};
};
