import QtQuick
import Velmorinta.Ui

// What a scene needs so that coins can be counted and flown. It shows nothing itself.
CoinsScript {
    CoinFlights {
        coin: Component { CoinPickView {} }
        coinsParent: overlay

        // Just above the shell.
        Item { id: overlay; z: 101 }
    }
}
