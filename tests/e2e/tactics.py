"""How the scripted players choose their shots."""
import random


class Hunter:
    """Fires at a checkerboard of cells until a hit, then at the hit's neighbours."""

    def __init__(self, seed):
        cells = [(c, r) for c in range(10) for r in range(10) if (c + r) % 2 == 0]
        random.Random(seed).shuffle(cells)
        self.search = cells
        self.around = []
        self.tried = set()

    def next(self):
        while self.around:
            cell = self.around.pop()
            if cell not in self.tried:
                return cell
        for cell in self.search:
            if cell not in self.tried:
                return cell
        return next((c, r) for c in range(10) for r in range(10) if (c, r) not in self.tried)

    def result(self, cell, hit):
        self.tried.add(cell)
        if hit:
            c, r = cell
            for n in ((c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)):
                if 0 <= n[0] < 10 and 0 <= n[1] < 10 and n not in self.tried:
                    self.around.append(n)


class Knower:
    """Fires at the cells it saw a ship drawn in."""

    def __init__(self, cells):
        self.cells = sorted(cells, reverse=True)

    def next(self):
        return self.cells[-1]

    def result(self, cell, hit):
        self.cells.remove(cell)
