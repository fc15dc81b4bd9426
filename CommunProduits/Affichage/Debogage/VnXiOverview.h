#pragma once
// The table and the columns of the developer viewer opened from a list: the table keeps the
// bridge of the list that opened it, to find a source article's row and colour the rows that
// list shows as group rows.
//
//   TTableAffDebug LTable(LSource, LListe->GetInterfaceurListe());
//   Creer<TInfoColonneDebug>()->CreateColDbg(LGrille, &LTable, "Numero", nullptr);

#include <string>

#include "CommunProduits/Affichage/Debogage/VnXiTableOverview.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TMenuItem;
class TVnButton;
class TVnLabel;
class TVnPopupMenu;
class TVnSkinPanel;
class TVnSmartSearch;

VN_RESOURCESTRING(VnXiOverview_RS_Titre, "Contenu de la table xi");
VN_RESOURCESTRING(VnXiOverview_RS_PasDIndex,
                  "Il n'y a aucun index affichage défini dans la TXiTableAffListe : utiliser SetChamps ou SetIndexAffichage depuis la "
                  "table pour en déclarer un.\r\n\r\nLa liste se sert de l'index affichage pour\r\n- résoudre les rangs/numéros\r\n- "
                  "translater la sélection sur changement de tri\r\n- fiabiliser la sélection sur des opérations de "
                  "stats/export/recherche\r\n- proposer des commandes de clavier plus précises");
VN_RESOURCESTRING(VnXiOverview_RS_AnnulerFiltrage, "Annuler filtrage");
VN_RESOURCESTRING(VnXiOverview_RS_Rechercher, "Rechercher et trouver dans liste appelante");
VN_RESOURCESTRING(VnXiOverview_RS_DeclarerIndex,
                  "Il faut déclarer un index affichage (SetChamps ou SetIndexAffichage) pour bénéficier de la résolution numéro/rang");
VN_RESOURCESTRING(VnXiOverview_RS_ArticleNonVisible, "L'article n'est pas visible dans la liste");

class TTableAffDebug : public TAffichageTableXi
{
  VN_CLASSE(TTableAffDebug, TAffichageTableXi)
public:
  TTableAffDebug(TCustomXi* ATable, IPtr<IInterfaceurListe> AInterfaceurAppelant);

  const IPtr<IInterfaceurListe>& InterfaceurAppelant() const { return FInterfaceurAppelant; }
  // The rows by the number of their source article.
  TIndexComparaison<TypeLigneTable>* IndexDistant() const { return FIndexDistant; }

private:
  IPtr<IInterfaceurListe> FInterfaceurAppelant;
  TIndexComparaison<TypeLigneTable>* FIndexDistant = nullptr;  // a hook of the table, which frees it
};

class TInfoColonneDebug : public TInfoColXi
{
  VN_CLASSE(TInfoColonneDebug, TInfoColXi)
public:
  // The column shows the cell at the grid's column count before it joins: the columns follow
  // the cells in order.
  void CreateColDbg(TVnSkinListe* AListe, TTableAffDebug* AAffichageXi, const std::string& ALong, const TInfoChamp* AChamp);

  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;

private:
  TTableAffDebug* FAffichageDebug = nullptr;  // weak
};

// The operators of the column menu, in the menu's order.
VN_ENUMERATION(TypeOperateurFiltre, ofEgal, ofSuperieur, ofSuperieurOuEgal, ofDifferent, ofInferieurOuEgal, ofInferieur, ofContient,
               ofNeContientPas, ofContientStrict, ofNeContientPasStrict);

// Whether a cell passes a filter: numbers for the float and integer kinds (AValeur read as a
// number beforehand), texts otherwise.
bool PasseFiltreNombre(TypeOperateurFiltre AOperateur, double ACellule, double AValeur);
bool PasseFiltreTexte(TypeOperateurFiltre AOperateur, const std::string& ACellule, const std::string& AValeur);
// A filter value read as a float in the user's locale, a "." standing for its separator too.
bool LireNombreFiltre(const std::string& ATexte, TypeAffichable AType, double& AValeur);

// The window "Contenu de la table xi": the rows of a table, sorted, grouped and filtered per
// column, and the way back to the list that opened it.
class TXiOverview : public TVnSkinForm, public IFicheVisuTableAff
{
  VN_CLASSE(TXiOverview, TVnSkinForm, IFicheVisuTableAff)
public:
  static constexpr int32_t LargeurClient = 622;
  static constexpr int32_t HauteurClient = 458;
  static constexpr int32_t LargeurMaximale = 900;
  static constexpr int32_t HauteurMaximale = 700;
  static constexpr int32_t MaxCandidats = 8;
  // Where the last viewer stood; (-65535, -65535) before the first one closes.
  static TPoint& PositionVisu();
  static constexpr TPoint SansPosition{-65535, -65535};

  explicit TXiOverview(TComponent* AOwner);
  ~TXiOverview() override;

  // Everything the opening does but showing the window.
  void Preparer(const TRect& APosition, TCustomXi* ATable, const IPtr<IInterfaceurListe>& AInterfaceurListe,
                const IPtr<IHandlerEventFicheVisuTableAff>& AGestionnaire, TVnSkinData* ASkinData, bool AAvecLien);

  // IFicheVisuTableAff
  void SelectionnerNumero(uint32_t ANumero) override;
  void Actualiser();

  TTableAffDebug* Table() const { return FTable; }
  TVnSkinListe* ListeValeurs() const { return FListeValeurs; }
  TVnLabel* LBlPasDIndex() const { return FLBlPasDIndex; }
  TVnSkinPanel* PanelSearch() const { return FPanelSearch; }
  TVnSmartSearch* EdFilter() const { return FEdFilter; }
  TVnButton* BtnCancelFilter() const { return FBtnCancelFilter; }
  TVnPopupMenu* PopupMenuCols() const { return FPopupMenuCols; }
  TMenuItem* MnuGroupBy() const { return FMnuGroupBy; }
  TMenuItem* MnuOperateur(TypeOperateurFiltre AOperateur) const { return FMnuOperateurs[AOperateur]; }
  TMenuItem* MenuRechercher() const { return FMenuRechercher; }
  TInfoColonneDebug* ColonneCourante() const { return FColonneCourante; }
  // The column showing the field of that name; nil when none.
  TInfoColonneDebug* ColonneDuChamp(const std::string& ANom) const;
  uint32_t NumeroDistantCourant() const { return FNumeroDistantCourant; }

  // Handlers.
  void OuvrirMenuColonne(TInfoColonneDebug* AColonne);
  void MnuGroupByClick(TObject* ASender);
  void MnuOperatorClick(TObject* ASender);
  void EdFilterItemSelected(TObject* ASender);
  void BtnCancelFilterClick(TObject* ASender);
  void ListeValeursSurTrierColonnes(TObject* ASender, uint8_t ANiveau);
  void ListeValeursInitBeforePopup(TObject* ASender);
  void MenuItemListeOrigineClick(TObject* ASender);
  void VnSkinFormPostResize(TObject* ASender);
  // The position is kept for the next viewer; the table goes with the window.
  void VnSkinFormDestroy(TObject* ASender);

protected:
  void ConstruireFiche() override;
  void AvantAffichage() override;

private:
  void CreerColonnes(TCustomXi* ATable);
  void AjusterNotice();
  void BoutonTitreClick(TObject* ASender);
  TypeOperateurFiltre OperateurCourant() const;

  IPtr<IAvecConteneur> FGardeTable;
  TTableAffDebug* FTable = nullptr;  // held by FGardeTable
  TVnLabel* FLBlPasDIndex = nullptr;
  TVnSkinListe* FListeValeurs = nullptr;
  TVnSkinPanel* FPanelSearch = nullptr;
  TVnSmartSearch* FEdFilter = nullptr;
  TVnButton* FBtnCancelFilter = nullptr;
  TVnPopupMenu* FPopupMenuCols = nullptr;
  TMenuItem* FMnuGroupBy = nullptr;
  TTableauEnum<TypeOperateurFiltre, TMenuItem*> FMnuOperateurs{};
  TMenuItem* FMenuRechercher = nullptr;
  TInfoColonneDebug* FColonneCourante = nullptr;  // weak: the grid's
  TMenuItem* FOperateurCourant = nullptr;
  uint32_t FNumeroDistantCourant = 0;
  IPtr<IHandlerEventFicheVisuTableAff> FGestionnaire;
};

// Opens the window for AOwner: modeless with the link back to the opening list, modal without.
// The modeless window is handed back; the modal one is gone when this returns (nil).
IPtr<IFicheVisuTableAff> CreateVisu(TCustomForm* AOwner, const TRect& APosition, TCustomXi* ATable,
                                    const IPtr<IInterfaceurListe>& AInterfaceurListe,
                                    const IPtr<IHandlerEventFicheVisuTableAff>& AGestionnaire, TVnSkinData* ASkinData, bool AAvecLien);
