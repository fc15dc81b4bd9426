#pragma once
// The developer viewer of the display table behind a list: opened beside the list through the
// list services, kept in step with the list's selection both ways, closed with the list. The
// panel inherits it so that its callers keep their calls; it reaches the panel only through
// IHoteVisuTableAffListe.
//
// Main thread only.

#include <cstdint>

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Forms.h"

class TObject;
class TVarneListe;
class TVnAscenseurVListe;
class TVnCustomSkinPanel;

// What the viewer needs of the panel around it.
struct IHoteVisuTableAffListe
{
  virtual TVarneListe* Grille() const = 0;
  virtual TVnAscenseurVListe* AscenseurV() const = 0;
  virtual void MettreAJourEtatBoutons() = 0;

protected:
  ~IHoteVisuTableAffListe() = default;
};

class TVisuTableAffListe
{
public:
  // Opens the viewer beside the list through the list services, or brings the open one forward.
  void OuvrirVisuTableAff();
  // The viewer closes: it is told no more and let go (the list's destruction runs it too).
  void FermerVisuTableAff();
  const IPtr<IInterface>& FicheVisuTableAff() const { return FFicheVisuTableAff; }
  // The viewer picked an article: it becomes the only selected row, brought into view; false
  // when the list does not show it.
  bool SelectionnerArticleVisuTableAff(uint32_t ANumeroArticle);
  bool GetVisuTableAffModale() const { return FVisuTableAffModale; }

protected:
  // AControle places and owns the viewer's way back; both are the panel.
  void LierHoteVisuTableAff(TVnCustomSkinPanel* AControle, IHoteVisuTableAffListe* AHote)
  {
    FControle = AControle;
    FHote = AHote;
  }
  void SetVisuTableAffModale(bool A) { FVisuTableAffModale = A; }
  // The viewer follows the first selected row or cell.
  void SignalerSelectionVisuTableAff();

private:
  void SurFermetureVisuTableAff(TObject* ASender, TCloseAction& AAction);

  TVnCustomSkinPanel* FControle = nullptr;  // weak: the panel
  IHoteVisuTableAffListe* FHote = nullptr;  // weak: the panel
  IPtr<IInterface> FFicheVisuTableAff;
  IPtr<IInterface> FHandlerVisuTableAff;  // the viewer's way back, cut when the viewer closes
  bool FSynchroVisuTableAff = false;  // the viewer's pick is being applied: not told back
  bool FVisuTableAffModale = false;
};
