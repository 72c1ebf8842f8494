import './main.css';

const mountPoint = document.getElementById('app');
if (mountPoint === null) {
  throw new Error('Missing #app mount point');
}
